/*
 * Joins the text tables into one dictionary and looks terms up in it. Translate serves running
 * code and falls back to the term itself, while Term::FromData turns an unknown term away as data
 * loads. A table is checked against the others when it loads, by building the dictionary if there
 * is none yet.
 */
#include "engine/ui/terms.h"

#include <map>

#include <fmt/format.h>

#include "engine/data/resources.h"
#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(TextTable, Asset);

namespace {

/// All the tables as one.
class Dictionary {
public:
    Dictionary() {
        for (const Ref<TextTable>& table : Resources::LoadAll<TextTable>("texts")) {
            for (const auto& [term, english] : table->terms.Entries()) Add(term, english.IsNull() ? term : english);
        }
    }

    const std::string* Find(std::string_view term) const {
        const auto found = texts_.find(term);
        return found == texts_.end() ? nullptr : &found->second.Text();
    }

private:
    void Add(const Node& term, const Node& english) {
        if (!english.IsScalar()) english.Reject("a text");
        // try_emplace leaves the first entry in place, so a repeated term can be rejected with the
        // location of the one before it.
        const auto [known, isNew] = texts_.try_emplace(term.Text(), english);
        if (!isNew) term.Reject("a term that is not already at " + known->second.Location());
    }

    // std::less<> lets Find search by string_view without making a string.
    std::map<std::string, Node, std::less<>> texts_;
};

}  // namespace

std::string Translate(std::string_view term) {
    if (term.empty()) return {};
    if (const std::string* english = Engine::Get<Dictionary>().Find(term)) return *english;
    Faults::Report(nullptr, std::out_of_range(fmt::format("no table under texts/ has the term \"{}\"", term)));
    return std::string(term);
}

bool IsTerm(std::string_view term) {
    return Engine::Get<Dictionary>().Find(term) != nullptr;
}

Term Term::FromData(const Node& node, Reader&) {
    // An empty term passes, as Translate gives an empty text for it.
    if (!node.Text().empty() && !IsTerm(node.Text())) node.Reject("a term from a table under texts/");
    return node.Text();
}

void TextTable::Describe(Schema<TextTable>& type) {
    type.Field("terms", &TextTable::terms).Required();
}

void TextTable::OnLoaded() {
    Expect(Path().starts_with("texts/"), "a text table to lie under texts/");
    // Merging the tables finds the duplicates, even where nothing asks for a term.
    if (!Engine::Find<Dictionary>()) Dictionary();
}

}  // namespace kelvarra
