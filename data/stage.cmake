# Copies the shipped sounds and maps into the runtime folder; never touches what
# the player has made there (user maps, Youlong.ini, replays).
file(GLOB sounds ${SRC}/sounds/*.wav)
if(sounds)
  file(COPY ${sounds} DESTINATION ${DST}/Sounds)
endif()
file(GLOB levels ${SRC}/maps/Ggzj/*.8H)
if(levels)
  file(COPY ${levels} DESTINATION ${DST}/Maps/Ggzj)
endif()
