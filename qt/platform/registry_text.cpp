#include "qt/platform/registry_text.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "qt/platform/text_encoding.h"

namespace zelvar::platform {
namespace {

using settings::RegistryValue;
using Entry = RegistryText::Entry;
using Form = RegistryText::Form;

constexpr std::string_view kHeader = "REGEDIT4";
constexpr std::string_view kVersion5Header = "Windows Registry Editor Version 5.00";
// The beginnings of the headers of other forms and versions.
constexpr std::string_view kOtherHeaders[] = {"REGEDIT", "Windows Registry Editor"};
// The byte order mark in UTF-8, as which a UTF-16 file's mark is read too.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";
constexpr std::size_t kNoKey = std::numeric_limits<std::size_t>::max();

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimLeft(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    return s;
}

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view trim(std::string_view s) {
    return trimRight(trimLeft(s));
}

// A physical line without its line end.
std::string_view content(std::string_view line) {
    if (line.ends_with('\n')) {
        line.remove_suffix(1);
    }
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

std::string_view lineEndOf(std::string_view text) {
    if (text.ends_with("\r\n")) {
        return "\r\n";
    }
    return text.ends_with('\n') ? "\n" : "";
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Keys and value names match as in the registry: without regard to case.
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lower(x) == lower(y); });
}

bool startsWithWord(std::string_view s, std::string_view word) {
    return s.size() >= word.size() && sameName(s.substr(0, word.size()), word);
}

std::optional<unsigned> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (lower(c) >= 'a' && lower(c) <= 'f') {
        return static_cast<unsigned>(lower(c) - 'a') + 10;
    }
    return std::nullopt;
}

// One to eight hexadecimal digits and nothing else.
std::optional<std::uint32_t> hexNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (char c : digits) {
        const auto digit = hexDigit(c);
        if (!digit) {
            return std::nullopt;
        }
        value = value * 16 + *digit;
    }
    return value;
}

// A quoted text with the escapes \\ and \" at the start of s; on success s is
// left after the closing quote.
std::optional<std::string> quoted(std::string_view& s) {
    if (!s.starts_with('"')) {
        return std::nullopt;
    }
    std::string text;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i] == '"') {
            s.remove_prefix(i + 1);
            return text;
        }
        if (s[i] == '\\') {
            if (i + 1 == s.size() || (s[i + 1] != '\\' && s[i + 1] != '"')) {
                return std::nullopt;
            }
            ++i;
        }
        text += s[i];
    }
    return std::nullopt;
}

std::string quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
        }
        out += c;
    }
    return out + '"';
}

// The comma-separated bytes of hex: data.
std::optional<std::string> hexBytes(std::string_view list) {
    std::string bytes;
    if (trim(list).empty()) {
        return bytes;
    }
    while (true) {
        const auto comma = list.find(',');
        const auto number = hexNumber(trim(list.substr(0, comma)));
        if (!number || *number > 0xFF || trim(list.substr(0, comma)).size() > 2) {
            return std::nullopt;
        }
        bytes += static_cast<char>(*number);
        if (comma == std::string_view::npos) {
            return bytes;
        }
        list.remove_prefix(comma + 1);
    }
}

std::string littleEndian(std::uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        bytes += static_cast<char>(value & 0xFF);
        value >>= 8;
    }
    return bytes;
}

// Whether the registry keeps values of the type as text, which the 5.00 form
// writes in UTF-16LE.
bool isTextType(std::uint32_t type) {
    return type == settings::REG_SZ || type == settings::REG_EXPAND_SZ;
}

// The data after the "=" of a value line.
std::optional<RegistryValue> valueData(std::string_view data, Form form) {
    if (data.starts_with('"')) {
        auto text = quoted(data);
        if (!text || !trim(data).empty()) {
            return std::nullopt;
        }
        return RegistryValue{settings::REG_SZ, *text + '\0'};
    }
    if (startsWithWord(data, "dword:")) {
        const auto number = hexNumber(trimRight(data.substr(6)));
        if (!number) {
            return std::nullopt;
        }
        return RegistryValue{settings::REG_DWORD, littleEndian(*number)};
    }
    std::uint32_t type = settings::REG_BINARY;
    if (startsWithWord(data, "hex:")) {
        data.remove_prefix(4);
    } else if (startsWithWord(data, "hex(")) {
        const auto close = data.find("):");
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        const auto number = hexNumber(data.substr(4, close - 4));
        if (!number) {
            return std::nullopt;
        }
        type = *number;
        data.remove_prefix(close + 2);
    } else {
        return std::nullopt;
    }
    auto bytes = hexBytes(data);
    if (bytes && form == Form::Version5 && isTextType(type)) {
        bytes = utf16leToUtf8(*bytes);
    }
    if (!bytes) {
        return std::nullopt;
    }
    return RegistryValue{type, std::move(*bytes)};
}

// The name of a value line, "@" for the default value; leaves s after the "=".
std::optional<std::string> valueName(std::string_view& s) {
    std::optional<std::string> name;
    if (s.starts_with('@')) {
        s.remove_prefix(1);
        name = std::string();
    } else {
        name = quoted(s);
    }
    s = trimLeft(s);
    if (!name || !s.starts_with('=')) {
        return std::nullopt;
    }
    s = trimLeft(s.substr(1));
    return name;
}

// The physical lines of the text, each with its line end.
std::vector<std::string_view> physicalLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size() - 1) + 1;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return lines;
}

Entry makeEntry(Entry::Kind kind, std::string text) {
    Entry entry;
    entry.kind = kind;
    entry.text = std::move(text);
    return entry;
}

// Whether a line left its value open: hex data go on after a backslash.
bool continues(std::string_view line) {
    return trimRight(content(line)).ends_with('\\');
}

// The first line of a text, as it is read: without its line end, its byte
// order mark and its blanks.
std::string_view firstLine(std::string_view text) {
    std::string_view line = content(text.substr(0, std::min(text.find('\n'), text.size())));
    if (line.starts_with(kByteOrderMark)) {
        line.remove_prefix(kByteOrderMark.size());
    }
    return trim(line);
}

// The form a text's first line names. Only the 5.00 form is written in UTF-16.
Form formOf(std::string_view first, RegistryText::Encoding encoding) {
    const bool utf16 = encoding == RegistryText::Encoding::Utf16LE;
    if (sameName(first, kVersion5Header)) {
        return Form::Version5;
    }
    if (sameName(first, kHeader)) {
        return utf16 ? Form::OtherForm : Form::Regedit4;
    }
    for (std::string_view other : kOtherHeaders) {
        if (startsWithWord(first, other)) {
            return Form::OtherForm;
        }
    }
    // No header at all: one is added when the file is written.
    return utf16 ? Form::OtherForm : Form::Regedit4;
}

// The value's data as the text after the "=", in the form's encoding of text;
// nothing when the form cannot hold them.
std::optional<std::string> formatData(const RegistryValue& value, Form form) {
    const std::string& data = value.data;
    const bool utf8Only = form == Form::Version5;
    // A string goes in quotes unless it holds what a line cannot: a line end,
    // or a NUL before the terminating one.
    if (value.type == settings::REG_SZ && data.ends_with('\0') &&
        data.find_first_of(std::string_view("\0\r\n", 3)) == data.size() - 1) {
        const std::string_view text = std::string_view(data).substr(0, data.size() - 1);
        if (utf8Only && !isUtf8(text)) {
            return std::nullopt;
        }
        return quote(text);
    }
    constexpr char kDigits[] = "0123456789abcdef";
    auto hex = [&](std::uint32_t number, int width) {
        std::string digits;
        for (int shift = (width - 1) * 4; shift >= 0; shift -= 4) {
            digits += kDigits[(number >> shift) & 0xF];
        }
        return digits;
    };
    if (value.type == settings::REG_DWORD && data.size() == 4) {
        std::uint32_t number = 0;
        for (std::size_t i = 4; i-- > 0;) {
            number = number << 8 | static_cast<unsigned char>(data[i]);
        }
        return "dword:" + hex(number, 8);
    }
    std::string line;
    if (value.type == settings::REG_BINARY) {
        line = "hex:";
    } else {
        std::string type = hex(value.type, 8);
        type.erase(0, std::min(type.find_first_not_of('0'), type.size() - 1));
        line = "hex(" + type + "):";
    }
    std::optional<std::string> bytes = data;
    if (utf8Only && isTextType(value.type)) {
        bytes = utf8ToUtf16le(data);
        if (!bytes) {
            return std::nullopt;
        }
    }
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        line += (i > 0 ? "," : "") + hex(static_cast<unsigned char>((*bytes)[i]), 2);
    }
    return line;
}

std::string nameText(std::string_view name) {
    return name.empty() ? std::string("@") : quote(name);
}

// Keys and value names match without regard to case: one text for both.
std::string matchingName(std::string_view key, std::string_view name) {
    std::string text;
    for (char c : key) {
        text += lower(c);
    }
    // A line end cannot be part of a key, so it keeps the two apart.
    text += '\n';
    for (char c : name) {
        text += lower(c);
    }
    return text;
}

}  // namespace

RegistryText RegistryText::parse(std::string_view bytes) {
    RegistryText doc;
    std::optional<std::string> text = std::string(bytes);
    if (bytes.starts_with(kUtf16LEMark)) {
        doc.encoding_ = Encoding::Utf16LE;
        text = utf16leToUtf8(bytes);
    } else if (bytes.starts_with(kUtf16BEMark)) {
        text.reset();
    }
    // No form of text holds a NUL: a file with one is UTF-16 without its mark,
    // or no text at all.
    if (!text || text->find('\0') != std::string::npos) {
        doc.form_ = Form::NotText;
    } else {
        doc.form_ = formOf(firstLine(*text), doc.encoding_);
        if (doc.form_ == Form::Version5 && !isUtf8(*text)) {
            doc.form_ = Form::NotText;
        }
    }
    if (doc.known()) {
        doc.read(*text);
        if (doc.isAnotherProgramsText(*text)) {
            doc = RegistryText();
            doc.form_ = Form::NotRegistry;
        }
    }
    if (!doc.known()) {
        doc.unknownBytes_ = bytes;
    }
    return doc;
}

bool RegistryText::isAnotherProgramsText(std::string_view text) const {
    if (form_ != Form::Regedit4 ||
        (!entries_.empty() && entries_.front().kind == Entry::Kind::Header)) {
        return false;
    }
    const std::vector<std::string_view> lines = physicalLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = content(lines[i]);
        if (i == 0 && line.starts_with(kByteOrderMark)) {
            line.remove_prefix(kByteOrderMark.size());
        }
        line = trim(line);
        if (line.empty()) {
            continue;
        }
        if (sameName(line, kHeader) || sameName(line, kVersion5Header)) {
            return false;
        }
        return std::none_of(entries_.begin(), entries_.end(),
                            [](const Entry& entry) { return entry.kind == Entry::Kind::Key; });
    }
    // Empty or blank: the settings file of a first run.
    return false;
}

void RegistryText::read(std::string_view text) {
    const std::vector<std::string_view> lines = physicalLines(text);
    if (!lines.empty() && lines.front().ends_with("\r\n")) {
        lineEnd_ = "\r\n";
    }
    // What is read of each line: the first one without its byte order mark.
    auto visible = [&](std::size_t i) {
        std::string_view line = content(lines[i]);
        if (i == 0 && line.starts_with(kByteOrderMark)) {
            line.remove_prefix(kByteOrderMark.size());
        }
        return line;
    };

    std::size_t i = 0;
    if (!lines.empty() &&
        (sameName(trim(visible(0)), kHeader) || sameName(trim(visible(0)), kVersion5Header))) {
        Entry header = makeEntry(Entry::Kind::Header, std::string(lines[0]));
        header.line = 1;
        entries_.push_back(std::move(header));
        i = 1;
    } else if (std::any_of(lines.begin(), lines.end(),
                           [](std::string_view line) { return !trim(content(line)).empty(); })) {
        problems_.push_back({RegistryTextProblem::Kind::MissingHeader, 1});
    }

    bool inKey = false;
    while (i < lines.size()) {
        Entry entry;
        entry.line = i + 1;
        entry.text = lines[i];
        const std::string_view line = trimLeft(visible(i));
        ++i;
        if (trim(line).empty()) {
            entry.kind = Entry::Kind::Blank;
        } else if (line.starts_with(';')) {
            entry.kind = Entry::Kind::Comment;
        } else if (line.starts_with('[')) {
            const std::string_view section = trimRight(line);
            if (section.size() >= 2 && section.ends_with(']')) {
                entry.kind = Entry::Kind::Key;
                entry.key = section.substr(1, section.size() - 2);
                inKey = true;
            }
        } else if (line.starts_with('"') || line.starts_with('@')) {
            std::string_view rest = line;
            const auto name = valueName(rest);
            std::string data(rest);
            // Each physical line that ends with a backslash goes on in the
            // next one; at the end of the text it goes on in nothing, as it
            // does in an empty line, so that a line added after it changes
            // nothing.
            for (bool open = name && startsWithWord(data, "hex") && continues(lines[i - 1]); open;
                 ++i) {
                data = trimRight(data);
                data.pop_back();
                if (i == lines.size()) {
                    break;
                }
                data += trimLeft(content(lines[i]));
                open = continues(lines[i]);
                entry.text += lines[i];
            }
            const auto value = name ? valueData(data, form_) : std::nullopt;
            if (value && inKey) {
                entry.kind = Entry::Kind::Value;
                entry.name = *name;
                entry.value = *value;
            }
        }
        if (entry.kind == Entry::Kind::NotUnderstood) {
            problems_.push_back({RegistryTextProblem::Kind::NotUnderstood, entry.line});
        }
        entries_.push_back(std::move(entry));
    }
    index();
    findRepeatedValues();
}

void RegistryText::findRepeatedValues() {
    // The last copy of a value is the one read and written; those before it
    // are reported.
    std::map<std::string, std::size_t> last;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].kind == Entry::Kind::Value) {
            last[matchingName(entries_[entries_[i].keyIndex].key, entries_[i].name)] = i;
        }
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (entry.kind == Entry::Kind::Value &&
            last[matchingName(entries_[entry.keyIndex].key, entry.name)] != i) {
            problems_.push_back({RegistryTextProblem::Kind::RepeatedValue, entry.line});
        }
    }
    std::stable_sort(
        problems_.begin(), problems_.end(),
        [](const RegistryTextProblem& a, const RegistryTextProblem& b) { return a.line < b.line; });
}

std::string RegistryText::serialize() const {
    if (!known()) {
        return unknownBytes_;
    }
    std::string text;
    for (const Entry& entry : entries_) {
        text += entry.text;
    }
    if (encoding_ == Encoding::Utf16LE) {
        // Only UTF-8 is ever read or written into a UTF-16 text.
        return utf8ToUtf16le(text).value();
    }
    return text;
}

void RegistryText::index() {
    std::size_t key = kNoKey;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].kind == Entry::Kind::Key) {
            key = i;
        }
        entries_[i].keyIndex = key;
    }
}

std::size_t RegistryText::lastKeyEntry(std::string_view key) const {
    for (std::size_t i = entries_.size(); i-- > 0;) {
        if (entries_[i].kind == Entry::Kind::Key && sameName(entries_[i].key, key)) {
            return i;
        }
    }
    return kNoKey;
}

bool RegistryText::hasKey(std::string_view key) const {
    return lastKeyEntry(key) != kNoKey;
}

const settings::RegistryValue* RegistryText::find(std::string_view key,
                                                  std::string_view name) const {
    for (std::size_t i = entries_.size(); i-- > 0;) {
        const Entry& entry = entries_[i];
        if (entry.kind == Entry::Kind::Value && sameName(entry.name, name) &&
            sameName(entries_[entry.keyIndex].key, key)) {
            return &entry.value;
        }
    }
    return nullptr;
}

bool RegistryText::fitsOnALine(std::string_view text) const {
    // A NUL would make the file no text at all.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos &&
           (form_ != Form::Version5 || isUtf8(text));
}

void RegistryText::insertEntry(std::size_t position, Entry entry) {
    if (position > 0) {
        std::string& before = entries_[position - 1].text;
        if (!before.ends_with('\n')) {
            // A last line that ends in a bare CR was read without it.
            before += before.ends_with('\r') ? "\n" : lineEnd_;
        }
        // A value left open at the end of the file would take the new line as
        // its continuation: an empty line closes it without changing it.
        if (position == entries_.size() && continues(before)) {
            before += lineEnd_;
        }
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(position), std::move(entry));
    index();
}

void RegistryText::ensureHeader() {
    if (!entries_.empty() && entries_.front().kind == Entry::Kind::Header) {
        return;
    }
    // Only a REGEDIT4 file is read without a header.
    Entry header = makeEntry(Entry::Kind::Header, std::string(kHeader) + lineEnd_);
    if (!entries_.empty() && entries_.front().text.starts_with(kByteOrderMark)) {
        entries_.front().text.erase(0, kByteOrderMark.size());
        header.text.insert(0, kByteOrderMark);
    }
    entries_.insert(entries_.begin(), std::move(header));
    index();
}

bool RegistryText::addKey(std::string_view key) {
    if (!known() || !fitsOnALine(key)) {
        return false;
    }
    // Added with the first change, also to a file that holds the key already.
    ensureHeader();
    if (hasKey(key)) {
        return true;
    }
    if (entries_.back().kind != Entry::Kind::Blank) {
        insertEntry(entries_.size(), makeEntry(Entry::Kind::Blank, lineEnd_));
    }
    Entry section = makeEntry(Entry::Kind::Key, "[" + std::string(key) + "]" + lineEnd_);
    section.key = key;
    insertEntry(entries_.size(), std::move(section));
    return true;
}

bool RegistryText::set(std::string_view key, std::string_view name,
                       const settings::RegistryValue& value) {
    const auto data = formatData(value, form_);
    if (!data || !fitsOnALine(name) || !addKey(key)) {
        return false;
    }
    for (std::size_t i = entries_.size(); i-- > 0;) {
        Entry& entry = entries_[i];
        if (entry.kind == Entry::Kind::Value && sameName(entry.name, name) &&
            sameName(entries_[entry.keyIndex].key, key)) {
            if (entry.value == value) {
                return true;
            }
            // The value keeps the spelling of its name and its line end.
            entry.text = nameText(entry.name) + "=" + *data + std::string(lineEndOf(entry.text));
            entry.value = value;
            return true;
        }
    }
    // New values go after the key's last value, before the blank lines and
    // comments that lead to the next key.
    std::size_t position = lastKeyEntry(key) + 1;
    for (std::size_t i = position; i < entries_.size() && entries_[i].kind != Entry::Kind::Key;
         ++i) {
        if (entries_[i].kind == Entry::Kind::Value ||
            entries_[i].kind == Entry::Kind::NotUnderstood) {
            position = i + 1;
        }
    }
    Entry line = makeEntry(Entry::Kind::Value, nameText(name) + "=" + *data + lineEnd_);
    line.name = name;
    line.value = value;
    insertEntry(position, std::move(line));
    return true;
}

}  // namespace zelvar::platform
