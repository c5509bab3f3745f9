#pragma once

#include <string>
#include <vector>

namespace zelvar::fakes {

// The calls that the fakes receive, in order, as short readable lines, so that
// a test can compare the order of a sequence's steps with one list.
class EventLog {
public:
    void add(std::string event) { events_.push_back(std::move(event)); }
    const std::vector<std::string>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    std::vector<std::string> events_;
};

}  // namespace zelvar::fakes
