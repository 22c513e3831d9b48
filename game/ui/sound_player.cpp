// Plays the game's WAV files through Qt Multimedia, one at a time, never waiting.
#include "game/ui/sound_player.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace youlong {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

// Asked once, on the first sound: probing the devices at start-up would delay the title.
bool SoundPlayer::audioAvailable() {
    if (audio_ == Audio::Unknown)
        audio_ = QMediaDevices::audioOutputs().isEmpty() ? Audio::Absent : Audio::Present;
    return audio_ == Audio::Present;
}

void SoundPlayer::play(const QString& path) {
    if (playing_) {
        playing_->stop();
        playing_ = nullptr;
    }
    if (!audioAvailable() || !QFileInfo(path).isFile())
        return;
    QSoundEffect*& effect = effects_[path];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(path));
    }
    if (effect->status() == QSoundEffect::Error)
        return;  // a file that does not decode stays silent
    effect->play();  // a sound still loading starts as soon as it is loaded
    playing_ = effect;
}

} // namespace youlong
