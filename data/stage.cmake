# Copies the shipped sounds into the runtime folder; the maps are written by
# youlong_make_maps. Never touches what the player has made there (user maps,
# Youlong.ini, replays).
file(GLOB sounds ${SRC}/sounds/*.wav)
if(sounds)
  file(COPY ${sounds} DESTINATION ${DST}/Sounds)
endif()
