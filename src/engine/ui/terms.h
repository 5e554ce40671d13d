#pragma once

#include <string>
#include <string_view>

#include "engine/data/asset.h"
#include "engine/data/node.h"

namespace kelvarra {

/// The English of a term. An unknown one is a fault, and stands for itself; an empty one is an empty text.
std::string Translate(std::string_view term);
bool IsTerm(std::string_view term);

/// A data field that names a term, checked when it is loaded. It reads as the term itself, untranslated.
struct Term : std::string {
    Term() = default;
    Term(std::string term) : std::string(std::move(term)) {}
    Term(const char* term) : std::string(term) {}

    static Term FromData(const Node& node, Reader& reader);
};

/// Terms with their English, in any file under `texts/`. A term with no value is its own English.
class TextTable : public Asset {
public:
    Node terms;

    static void Describe(Schema<TextTable>& type);

private:
    void OnLoaded() override;
};

}  // namespace kelvarra
