#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelvarra {

/// A broken asset: `file:line: object: what was expected`.
class DataError : public std::runtime_error {
public:
    DataError(std::string location, std::string problem, std::string subject = {});

    /// The same error about `subject`, unless it already names one.
    DataError About(std::string subject) const;

private:
    std::string location_;
    std::string problem_;
    std::string subject_;
};

/// For checks on loaded data, in `Validate`, `OnLoaded` and `FromData`: the loader adds the file, line and object.
void Expect(bool holds, std::string_view expected);

/// An immutable piece of a data file that knows where it was written. Copies share their contents.
/// Asking a node for what it does not hold throws a `DataError`.
class Node {
public:
    struct Entry;

    Node() = default;
    /// Rejects duplicate keys, aliases and further documents.
    static Node Parse(const std::string& yaml, const std::string& file, int firstLine = 1);

    // New nodes that count as written where this one was.
    Node Parsed(const std::string& yaml) const;
    Node WithText(std::string text) const;
    Node WithItems(std::vector<Node> items) const;
    Node WithEntries(std::vector<Entry> entries) const;

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;
    bool Is(std::string_view text) const { return IsScalar() && Text() == text; }
    /// Some text in it has a `$`.
    bool MayHaveParameters() const;

    const std::string& Text() const;
    bool Bool() const;
    int Int() const;
    float Float() const;
    /// A null node counts as an empty list, and as an empty map.
    const std::vector<Node>& Items() const;
    const std::vector<Entry>& Entries() const;
    /// The value under `key`; a null node when there is none.
    const Node& operator[](std::string_view key) const;

    /// This with `over` laid on it: maps merge key by key, `key+` adds to a list, anything else is replaced.
    Node MergedWith(const Node& over) const;

    std::string Location() const;
    /// Throws "expected <expected>, found <this>".
    [[noreturn]] void Reject(std::string_view expected) const;
    [[noreturn]] void Fail(std::string problem) const;

private:
    friend class NodeParser;
    struct Contents;

    explicit Node(Contents contents);
    const Contents& Get() const;

    std::shared_ptr<const Contents> contents_;
};

struct Node::Entry {
    Node key;
    Node value;
};

}  // namespace kelvarra
