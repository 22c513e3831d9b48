// The pad reader on Qt's event loop.
#include "game/ui/pad_input.h"

#include <QTimer>
#include <algorithm>

namespace youlong {

// Feeds pad input into Qt's event loop. A readable descriptor wakes ready(), which reads it,
// matches the notifiers to the reader's descriptors and emits each event as padEvent.
PadInput::PadInput(std::filesystem::path folder, QObject* parent) : QObject(parent), reader_(std::move(folder)) {}

PadInput::~PadInput() = default;

void PadInput::start() {
    const std::vector<PadEvent> found = reader_.start();
    watchDescriptors();
    // The list is copied into the slot, since it is told after start() has returned.
    QTimer::singleShot(0, this, [this, found] { tell(found); });
}

void PadInput::setReading(bool read) {
    if (!read) {
        reader_.stop();
        watchDescriptors();
        return;
    }
    // Starts only when nothing is open, so asking twice does not restart the reader.
    if (reader_.descriptors().empty()) start();
}

void PadInput::ready(int fd) {
    const std::vector<PadEvent> events = reader_.read(fd);
    // Done before telling, because a read can change the descriptors.
    watchDescriptors();
    tell(events);
}

void PadInput::tell(const std::vector<PadEvent>& events) {
    for (const PadEvent& event : events) emit padEvent(event);
}

void PadInput::watchDescriptors() {
    const std::vector<int> fds = reader_.descriptors();
    for (auto it = notifiers_.begin(); it != notifiers_.end();) {
        if (std::find(fds.begin(), fds.end(), it->first) != fds.end()) {
            ++it;
            continue;
        }
        // Perhaps the very notifier whose signal runs now: deleted once it has returned.
        it->second->setEnabled(false);
        it->second->deleteLater();
        it = notifiers_.erase(it);
    }
    for (int fd : fds) {
        // Descriptors already watched keep their notifier.
        if (notifiers_.count(fd) != 0) continue;
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this, fd] { ready(fd); });
        notifiers_.emplace(fd, notifier);
    }
}

}  // namespace youlong
