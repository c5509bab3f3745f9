#pragma once

#include <string>
#include <vector>

#include "qt/platform/notices.h"
#include "tests/fakes/event_log.h"

namespace zelvar::fakes {

// The notices: records each text, also in the log ("notice TEXT").
class RecordingNotices : public platform::Notices {
public:
    explicit RecordingNotices(EventLog& log) : log_(log) {}
    void notify(const std::string& text) override {
        texts.push_back(text);
        log_.add("notice " + text);
    }
    std::vector<std::string> texts;

private:
    EventLog& log_;
};

}  // namespace zelvar::fakes
