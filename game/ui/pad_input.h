// The pad reader on Qt's event loop: a socket notifier on each descriptor it watches,
// so the program wakes only when a pad is plugged, let go or touched.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <filesystem>
#include <map>

#include "game/pads/pad_events.h"
#include "game/pads/pad_reader.h"

namespace youlong {

class PadInput : public QObject {
    Q_OBJECT
public:
    explicit PadInput(std::filesystem::path folder = "/dev/input", QObject* parent = nullptr);
    ~PadInput() override;

    // Takes the pads plugged in now (their Plugged events come from the event loop, once
    // the window is there to say so) and watches for the rest.
    void start();
    // Reading (start) or not: no pad open, nothing watched.
    void setReading(bool read);

signals:
    void padEvent(const youlong::PadEvent& event);

private:
    void ready(int fd);
    void tell(const std::vector<PadEvent>& events);
    void watchDescriptors();  // a notifier for each descriptor the reader has now

    PadReader reader_;
    std::map<int, QSocketNotifier*> notifiers_;  // children of this object
};

}  // namespace youlong
