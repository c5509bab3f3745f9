#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "settings/registry_value.h"

namespace zelvar::platform {

// Something in a registry file that the program cannot make sense of.
struct RegistryTextProblem {
    enum class Kind {
        MissingHeader,  // the text does not begin with "REGEDIT4"
        NotUnderstood,  // a line that is neither a key, a value, a comment nor blank
    };
    Kind kind;
    std::size_t line;  // 1-based

    bool operator==(const RegistryTextProblem&) const = default;
};

// A registry file in the export format that begins "REGEDIT4": keys as
// sections ("[HKEY_CURRENT_USER\software\Zelvar]") and typed values below
// them ("name"="text", dword:, hex:, hex(N):). Key and value names match
// without regard to case and keep the case they were written with.
//
// The file is the user's, so the text is kept byte for byte: a changed value
// replaces only its own lines, and whatever does not parse stays as it was.
// Plain C++ without Qt, so that the parser can be fuzzed on its own.
class RegistryText {
public:
    // Never fails: what does not parse is kept verbatim and listed in problems().
    static RegistryText parse(std::string_view text);
    // The text again: exactly what was parsed, apart from the changes made.
    std::string serialize() const;

    const std::vector<RegistryTextProblem>& problems() const { return problems_; }

    bool hasKey(std::string_view key) const;
    // The value of that name in the key; the last one when the file repeats it.
    const settings::RegistryValue* find(std::string_view key, std::string_view name) const;

    // Adds the key at the end unless the file has it; adds the header to a
    // file without one. Refuses a key that a line cannot hold (a line end in
    // it) and answers false.
    bool addKey(std::string_view key);
    // Creates or replaces the value, creating the key if needed. Refuses a
    // key or a name that a line cannot hold and answers false.
    bool set(std::string_view key, std::string_view name, const settings::RegistryValue& value);

    // One entry: one line, or a value's line with its continuation lines.
    struct Entry {
        enum class Kind { Header, Blank, Comment, Key, Value, NotUnderstood };
        Kind kind = Kind::NotUnderstood;
        std::string text;  // the physical lines with their line ends, as read
        std::string key;   // Key: the path between the brackets
        std::string name;  // Value: as written; empty for the default value "@"
        settings::RegistryValue value;
        std::size_t keyIndex = 0;  // Value: the entry of its key
    };

    const std::vector<Entry>& entries() const { return entries_; }

private:
    void index();
    std::size_t lastKeyEntry(std::string_view key) const;
    void insertEntry(std::size_t position, Entry entry);
    void ensureHeader();

    std::vector<Entry> entries_;
    std::vector<RegistryTextProblem> problems_;
    std::string lineEnd_ = "\n";
};

// The line of a value in the export format, without its line end.
std::string formatRegistryValue(std::string_view name, const settings::RegistryValue& value);

}  // namespace zelvar::platform
