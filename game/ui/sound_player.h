// Plays the game's WAV files through Qt Multimedia, one at a time, never waiting.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QSoundEffect;

namespace youlong {

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);

    // Starts path and cuts off whatever plays. A missing file is silence (the sound
    // playing still stops); a machine without an audio output is silent throughout.
    void play(const QString& path);

private:
    bool audioAvailable();

    enum class Audio { Unknown, Present, Absent };
    Audio audio_ = Audio::Unknown;
    QHash<QString, QSoundEffect*> effects_;  // loaded once per file, kept for the run
    QSoundEffect* playing_ = nullptr;
};

} // namespace youlong
