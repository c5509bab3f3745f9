#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/session_instance.h"

namespace zelvar::fakes {

// A session whose claims and answers come from a script, in order; it keeps
// what it was asked ("claim", "ask"). A question beyond the script fails the
// test through an exception, so that an extra wait shows.
class ScriptedSessionInstance : public core::SessionInstance {
public:
    ScriptedSessionInstance(std::vector<Claim> claims, std::vector<bool> answers)
        : claims_(claims.begin(), claims.end()), answers_(answers.begin(), answers.end()) {}

    Claim claim() override { return next(claims_, "claim"); }
    bool askToRestore() override { return next(answers_, "ask"); }

    std::vector<std::string> asked;

private:
    template <typename T>
    T next(std::deque<T>& script, const char* question) {
        asked.push_back(question);
        if (script.empty()) {
            throw std::logic_error(std::string("more of '") + question + "' than scripted");
        }
        const T answer = script.front();
        script.pop_front();
        return answer;
    }

    std::deque<Claim> claims_;
    std::deque<bool> answers_;
};

}  // namespace zelvar::fakes
