#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "settings/registry_value.h"

namespace zelvar::platform {

// Something in a registry file that the program reads past.
struct RegistryTextProblem {
    enum class Kind {
        MissingHeader,  // the text has no header line; one is added when it is changed
        NotUnderstood,  // a line that is neither a key, a value, a comment nor blank
        RepeatedValue,  // a value that its key holds again further down: this copy is ignored
    };
    Kind kind;
    std::size_t line;  // 1-based

    bool operator==(const RegistryTextProblem&) const = default;
};

// A registry file in one of the two forms the registry editor exports: keys
// as sections ("[HKEY_CURRENT_USER\software\Zelvar]") and typed values below
// them ("name"="text", dword:, hex:, hex(N):). Key and value names match
// without regard to case and keep the case they were written with.
//
// The file is the user's, so the text is kept byte for byte: a changed value
// replaces only its own lines, whatever does not parse stays as it was, and
// the file keeps its form, its encoding and its line ends. A text in neither
// form is not read at all and refuses every change.
// Plain C++ without Qt, so that the parser can be fuzzed on its own.
class RegistryText {
public:
    // What the first bytes and the first line make of the text; a text
    // without a header is a registry file only if it holds a key.
    enum class Form {
        // "REGEDIT4", or no header at all: 8-bit text, its bytes taken as they are.
        Regedit4,
        // "Windows Registry Editor Version 5.00": UTF-16LE with a byte order
        // mark, or UTF-8 with or without one. Its hex(1) and hex(2) data are
        // UTF-16LE, as the registry keeps strings.
        Version5,
        // The header of another form or version, or UTF-16 without the 5.00
        // header.
        OtherForm,
        // Bytes that are not text of either form: UTF-16 with an odd length or
        // a lone surrogate, a 5.00 text that is not UTF-8, UTF-16BE, a NUL.
        NotText,
        // Text that is no registry file at all: its first line that is not
        // blank is no header, and it holds no key. Another program's file (or
        // a link to one) in the settings file's place, which must never gain
        // a header and a key.
        NotRegistry,
    };
    enum class Encoding { Bytes, Utf16LE };

    // Never fails: what does not parse is kept verbatim and listed in problems().
    static RegistryText parse(std::string_view bytes);
    // The file's bytes again: exactly what was parsed, apart from the changes made.
    std::string serialize() const;

    Form form() const { return form_; }
    Encoding encoding() const { return encoding_; }
    // Whether the text is in one of the two forms, which alone are read and changed.
    bool known() const { return form_ == Form::Regedit4 || form_ == Form::Version5; }

    const std::vector<RegistryTextProblem>& problems() const { return problems_; }

    bool hasKey(std::string_view key) const;
    // The value of that name in the key; the last one when the file repeats it.
    const settings::RegistryValue* find(std::string_view key, std::string_view name) const;

    // Adds the key at the end unless the file has it, and the header to a
    // file without one. Refuses a key that a line of the file's form cannot
    // hold and a text in neither form, and answers false.
    bool addKey(std::string_view key);
    // Creates or replaces the value, creating the key and the header if
    // needed; a value set to what it holds keeps its line as written. Refuses
    // (false, nothing changed) a key, a name or data that the form cannot
    // hold, and a text in neither form.
    bool set(std::string_view key, std::string_view name, const settings::RegistryValue& value);

    // One entry: one line, or a value's line with its continuation lines.
    struct Entry {
        enum class Kind { Header, Blank, Comment, Key, Value, NotUnderstood };
        Kind kind = Kind::NotUnderstood;
        std::string text;  // the physical lines with their line ends, as read (as UTF-8)
        std::string key;   // Key: the path between the brackets
        std::string name;  // Value: as written; empty for the default value "@"
        settings::RegistryValue value;
        std::size_t keyIndex = 0;  // Value: the entry of its key
        std::size_t line = 0;      // its first line, 1-based
    };

    const std::vector<Entry>& entries() const { return entries_; }

private:
    void read(std::string_view text);
    // Whether the text read is another program's rather than a registry file
    // that lacks its header.
    bool isAnotherProgramsText(std::string_view text) const;
    void findRepeatedValues();
    void index();
    std::size_t lastKeyEntry(std::string_view key) const;
    void insertEntry(std::size_t position, Entry entry);
    void ensureHeader();
    // Whether a key or a name fits inside one line of the file's form.
    bool fitsOnALine(std::string_view text) const;

    Form form_ = Form::Regedit4;
    Encoding encoding_ = Encoding::Bytes;
    std::vector<Entry> entries_;
    std::vector<RegistryTextProblem> problems_;
    std::string lineEnd_ = "\n";
    std::string unknownBytes_;  // the whole file, when it is in neither form
};

}  // namespace zelvar::platform
