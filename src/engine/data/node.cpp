/*
 * Turns YAML text into a tree of values that remember their file and line, and reports errors at
 * those places. Node::Parse hands the text to a NodeParser, which takes the YAML reader's events,
 * keeps a stack of open containers and returns the root. The typed getters check the kind on
 * access and throw a DataError at the node's own line. Merging and the With functions build new
 * nodes and leave their sources alone, so copies can share contents.
 */
#include "engine/data/node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace kelvarra {

namespace {

// The lead byte gives the length: 0xC3 starts a letter of two bytes, 0xE2 one of three. A stray
// continuation byte, or a letter cut off by the end, fails.
bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (size_t next = i + 1; next < i + length; ++next) {
            if ((static_cast<unsigned char>(text[next]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

/// As much of a text from a file as a message can show: a garbled file would otherwise fill the log with its bytes.
std::string Quoted(std::string_view text) {
    constexpr size_t kLongest = 40;
    // If a three-byte letter fills bytes 39 to 41, byte 40 is a continuation byte, so the cut
    // moves back to 39 and leaves the letter out whole.
    size_t end = std::min(text.size(), kLongest);
    // Not in the middle of a letter.
    while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    const std::string_view shown = text.substr(0, end);
    const bool isText = IsUtf8(shown);
    std::string quoted = "\"";
    for (const char letter : shown) {
        const auto byte = static_cast<unsigned char>(letter);
        // Control characters are escaped even in valid text, so a line break shows as \x0a and the
        // message stays on one line.
        const bool isPlain = byte >= 0x20 && byte != 0x7F && (byte < 0x80 || isText);
        quoted += isPlain ? std::string(1, letter) : fmt::format("\\x{:02x}", byte);
    }
    return quoted + (end < text.size() ? "\"..." : "\"");
}

}  // namespace

// The base class is built before the members, so the message is formatted while the strings are
// still whole; only then are they moved from.
DataError::DataError(std::string location, std::string problem, std::string subject)
    : std::runtime_error(fmt::format("{}: {}{}{}", location, subject, subject.empty() ? "" : ": ", problem)),
      location_(std::move(location)),
      problem_(std::move(problem)),
      subject_(std::move(subject)) {}

DataError DataError::About(std::string subject) const {
    return subject_.empty() ? DataError(location_, problem_, std::move(subject)) : *this;
}

// Carries no location: Reader::Read catches the std::invalid_argument and fails at the node it was
// reading.
void Expect(bool holds, std::string_view expected) {
    if (!holds) throw std::invalid_argument(fmt::format("expected {}", expected));
}

struct Node::Contents {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string text;
    // While a map is being parsed, its keys and values alternate here; PairUp turns them into
    // entries when the map closes.
    std::vector<Node> items;
    std::vector<Entry> entries;
    bool hasDollar = false;
};

/// Builds nodes from the YAML reader's events.
class NodeParser : public YAML::EventHandler {
public:
    NodeParser(const std::string& file, int firstLine)
        : file_(std::make_shared<const std::string>(file)), firstLine_(firstLine) {}

    Node Parse(const std::string& yaml) {
        std::istringstream stream(yaml);
        try {
            YAML::Parser parser(stream);
            while (parser.HandleNextDocument(*this)) {
            }
        } catch (const YAML::Exception& error) {
            Node(Begin(Kind::Null, error.mark)).Fail("expected valid YAML: " + error.msg);
        }
        return documents_ == 0 ? Node(Begin(Kind::Null, {})) : root_;
    }

private:
    using Kind = Node::Contents::Kind;

    Node::Contents Begin(Kind kind, const YAML::Mark& mark) const {
        return {.kind = kind, .file = file_, .line = std::max(mark.line, 0) + firstLine_};
    }

    void Add(Node node) { (open_.empty() ? root_ : open_.back().items.emplace_back()) = std::move(node); }

    void Close() {
        // Taken off the stack before Add, which would otherwise look for the parent and find the
        // container itself.
        Node::Contents closed = std::move(open_.back());
        open_.pop_back();
        if (closed.kind == Kind::Map) PairUp(closed);
        Add(Node(std::move(closed)));
    }

    static void PairUp(Node::Contents& map) {
        const std::vector<Node> items = std::exchange(map.items, {});
        for (size_t i = 0; i < items.size(); i += 2) {
            // Text() rejects a key that is a list, a map or null. The keys a and a+ count as
            // different here.
            const std::string& key = items[i].Text();
            if (std::ranges::any_of(map.entries, [&](const Node::Entry& entry) { return entry.key.Is(key); })) {
                items[i].Fail(fmt::format("expected each key once, found \"{}\" again", key));
            }
            map.entries.push_back({items[i], items[i + 1]});
        }
    }

    void OnDocumentStart(const YAML::Mark& mark) override {
        if (++documents_ > 1) Node(Begin(Kind::Null, mark)).Fail("expected one document in the file");
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Add(Node(Begin(Kind::Null, mark))); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        Node(Begin(Kind::Null, mark)).Fail("expected a value, found an alias; share data with use or params");
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string& value) override {
        Node::Contents scalar = Begin(Kind::Scalar, mark);
        scalar.text = value;
        Add(Node(std::move(scalar)));
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        open_.push_back(Begin(Kind::List, mark));
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        open_.push_back(Begin(Kind::Map, mark));
    }
    void OnMapEnd() override { Close(); }

    std::shared_ptr<const std::string> file_;
    int firstLine_;
    int documents_ = 0;
    std::vector<Node::Contents> open_;
    Node root_;
};

namespace {

template <class Number>
Number ParseNumber(const Node& node, std::string_view expected) {
    if (!node.IsScalar()) node.Reject(expected);
    const std::string& text = node.Text();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used: "12px" stops at the p, and "1.5" read as an int stops at the
    // dot. A number out of range sets the error, while "inf" and "nan" parse as floats and fall to
    // the finite check.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) node.Reject(expected);
    return number;
}

// Lets key+ work with single values: a scalar or a map becomes a list of one, null an empty list.
std::vector<Node> AsItems(const Node& node) {
    return node.IsList() || node.IsNull() ? node.Items() : std::vector{node};
}

}  // namespace

Node::Node(Contents contents) {
    // Children worked out their own flag when they were made, so looking one level down is enough.
    contents.hasDollar = contents.text.find('$') != std::string::npos ||
                         std::ranges::any_of(contents.items, &Node::MayHaveParameters) ||
                         std::ranges::any_of(contents.entries, &Node::MayHaveParameters, &Entry::value);
    contents_ = std::make_shared<const Contents>(std::move(contents));
}

const Node::Contents& Node::Get() const {
    static const Contents kNothing;
    return contents_ ? *contents_ : kNothing;
}

Node Node::Parse(const std::string& yaml, const std::string& file, int firstLine) {
    return NodeParser(file, firstLine).Parse(yaml);
}

Node Node::Parsed(const std::string& yaml) const {
    return Parse(yaml, Get().file ? *Get().file : "", Get().line);
}

Node Node::WithText(std::string text) const {
    return Node({.kind = Contents::Kind::Scalar, .file = Get().file, .line = Get().line, .text = std::move(text)});
}

Node Node::WithItems(std::vector<Node> items) const {
    return Node({.kind = Contents::Kind::List, .file = Get().file, .line = Get().line, .items = std::move(items)});
}

Node Node::WithEntries(std::vector<Entry> entries) const {
    return Node({.kind = Contents::Kind::Map, .file = Get().file, .line = Get().line, .entries = std::move(entries)});
}

bool Node::IsNull() const {
    return Get().kind == Contents::Kind::Null;
}

bool Node::IsScalar() const {
    return Get().kind == Contents::Kind::Scalar;
}

bool Node::IsList() const {
    return Get().kind == Contents::Kind::List;
}

bool Node::IsMap() const {
    return Get().kind == Contents::Kind::Map;
}

bool Node::MayHaveParameters() const {
    return Get().hasDollar;
}

const std::string& Node::Text() const {
    if (!IsScalar()) Reject("a text");
    return Get().text;
}

bool Node::Bool() const {
    if (!Is("true") && !Is("false")) Reject("true or false");
    return Is("true");
}

int Node::Int() const {
    return ParseNumber<int>(*this, "a whole number");
}

float Node::Float() const {
    return ParseNumber<float>(*this, "a number");
}

const std::vector<Node>& Node::Items() const {
    if (!IsList() && !IsNull()) Reject("a list");
    return Get().items;
}

const std::vector<Node::Entry>& Node::Entries() const {
    if (!IsMap() && !IsNull()) Reject("a map");
    return Get().entries;
}

// A missing key gives a static null node, and null has no entries, so asking that result for a
// further key gives null again instead of throwing.
const Node& Node::operator[](std::string_view key) const {
    static const Node kAbsent;
    for (const Entry& entry : Entries()) {
        if (entry.key.Is(key)) return entry.value;
    }
    return kAbsent;
}

// Laying {hp: 5, tags+: [b]} over {hp: 3, tags: [a]} gives {hp: 5, tags: [a, b]}. Keys of this
// node keep their place and new ones go to the end. An over that is no map replaces everything,
// even when it is null, so a key written without a value blanks the one beneath.
Node Node::MergedWith(const Node& over) const {
    if (!over.IsMap()) return over;
    std::vector<Entry> merged = Get().entries;
    for (const auto& [key, value] : over.Entries()) {
        const bool adds = key.Text().ends_with('+');
        const Node plainKey = adds ? key.WithText(key.Text().substr(0, key.Text().size() - 1)) : key;
        auto slot = std::ranges::find_if(merged, [&](const Entry& entry) { return entry.key.Is(plainKey.Text()); });
        // A new key starts as null, so the same steps serve it: key+ extends an empty list, and a
        // map merges into nothing, which still strips the + from its own keys.
        if (slot == merged.end()) slot = merged.insert(slot, {plainKey, {}});
        if (adds) {
            std::vector<Node> items = AsItems(slot->value);
            std::ranges::copy(AsItems(value), std::back_inserter(items));
            slot->value = value.WithItems(std::move(items));
        } else {
            slot->value = slot->value.MergedWith(value);
        }
    }
    return over.WithEntries(std::move(merged));
}

std::string Node::Location() const {
    return Get().file ? fmt::format("{}:{}", *Get().file, Get().line) : "data";
}

void Node::Reject(std::string_view expected) const {
    const std::string found = IsScalar() ? Quoted(Get().text) : IsList() ? "a list" : IsMap() ? "a map" : "nothing";
    Fail(fmt::format("expected {}, found {}", expected, found));
}

void Node::Fail(std::string problem) const {
    throw DataError(Location(), std::move(problem));
}

}  // namespace kelvarra
