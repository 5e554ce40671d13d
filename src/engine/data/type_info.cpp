/*
 * Keeps the descriptions of all registered types and uses them to read, check, copy and address
 * the fields of objects known only by a void pointer. Register merely records a type during static
 * initialisation; the first call of All links each to its base, runs its description and sorts the
 * result by name. ReadFields, CopyFields and FindChannel then reach values through the operations
 * stored with each field, and follow base for what is inherited.
 */
#include "engine/data/type_info.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/data/node.h"

namespace kelvarra {
namespace {

struct Registration {
    TypeInfo info;
    // Kept as a type_info because the base may be registered later than the type itself.
    const std::type_info* base;
    void (*describe)(TypeInfo&);
};

std::unordered_map<std::type_index, Registration>& Registrations() {
    // Created on first use, since static initialisers in other source files register types in no
    // fixed order.
    static std::unordered_map<std::type_index, Registration> registrations;
    return registrations;
}

std::vector<const TypeInfo*> DescribeAll() {
    std::map<std::string_view, const TypeInfo*> byName;
    for (auto& [type, registration] : Registrations()) {
        // Elements of an unordered_map stay where they are when it grows, so pointers to them can
        // be handed out and kept as base.
        TypeInfo& info = registration.info;
        if (!byName.emplace(info.name, &info).second) throw std::logic_error("two types are named " + info.name);
        // Referable ends the chain and leaves base null. Any other base must be registered, or Of
        // throws.
        if (*registration.base != typeid(Referable)) info.base = &TypeInfo::Of(*registration.base);
        registration.describe(info);
    }
    std::vector<const TypeInfo*> all;
    // The map yields the names in sorted order, which the binary search in Named depends on.
    for (const auto& [name, info] : byName) all.push_back(info);
    return all;
}

std::string ListFields(const TypeInfo& type) {
    std::vector<std::string_view> names;
    for (const TypeInfo* level = &type; level; level = level->base) {
        for (const FieldInfo& field : level->fields) names.push_back(field.name);
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

Referable* CopyMap::CopyOf(Referable* original) const {
    const auto found = std::ranges::find(pairs_, original, &Pair::first);
    return found == pairs_.end() ? original : found->second;
}

FieldInfo& FieldInfo::Required() {
    required = true;
    return *this;
}

FieldInfo& FieldInfo::AtLeast(float limit) {
    lowest = limit;
    return *this;
}

FieldInfo& FieldInfo::Above(float limit) {
    excludesLowest = true;
    return AtLeast(limit);
}

FieldInfo& FieldInfo::AtMost(float limit) {
    highest = limit;
    return *this;
}

void FieldInfo::CheckRange(const Node& node) const {
    // Leaves before Float is called, so that fields without bounds may hold something other than
    // numbers.
    if (std::isinf(lowest) && std::isinf(highest)) return;
    if (node.IsList()) {
        // Each item is held to the same bounds: with AtLeast(0), the list 1, -2 is rejected at -2.
        for (const Node& item : node.Items()) CheckRange(item);
        return;
    }
    const float value = node.Float();
    // Above(0) refuses 0 itself, where AtLeast(0) accepts it.
    if (excludesLowest && value <= lowest) node.Reject(fmt::format("{} above {}", name, lowest));
    if (value < lowest) node.Reject(fmt::format("{} of at least {}", name, lowest));
    if (value > highest) node.Reject(fmt::format("{} of at most {}", name, highest));
}

const std::vector<const TypeInfo*>& TypeInfo::All() {
    static const std::vector<const TypeInfo*> all = DescribeAll();
    return all;
}

const TypeInfo* TypeInfo::Named(std::string_view name) {
    const auto found = std::ranges::lower_bound(All(), name, std::less(), &TypeInfo::name);
    return found != All().end() && (*found)->name == name ? *found : nullptr;
}

const TypeInfo& TypeInfo::Of(const std::type_info& type) {
    const auto found = Registrations().find(type);
    if (found == Registrations().end()) throw std::logic_error(NameOfType(type) + " lacks its KV_REGISTER");
    return found->second.info;
}

bool TypeInfo::Register(const char* name, const std::type_info& type, const std::type_info& base,
                        void (*describe)(TypeInfo&)) {
    // A second registration of the same type changes nothing and returns false.
    return Registrations().emplace(type, Registration{{.name = name}, &base, describe}).second;
}

std::unique_ptr<Referable> TypeInfo::Create() const {
    Expect(create != nullptr, fmt::format("a concrete kind of {}", name));
    return std::unique_ptr<Referable>(create());
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    if (found != fields.end()) return &*found;
    return base ? base->FindField(fieldName) : nullptr;
}

std::vector<const OperationInfo*> TypeInfo::FindOperations(std::string_view operationName) const {
    std::vector<const OperationInfo*> found;
    // Collects every match, a type's own before inherited ones, so overloads under one name are
    // all offered.
    for (const TypeInfo* level = this; level; level = level->base) {
        for (const OperationInfo& operation : level->operations) {
            if (operation.name == operationName) found.push_back(&operation);
        }
    }
    return found;
}

void TypeInfo::ReadFields(const Node& node, void* value, Reader& reader) const {
    for (const auto& [key, given] : node.Entries()) {
        const FieldInfo* field = FindField(key.Text());
        if (!field) key.Reject(fmt::format("a field of {} ({})", name, ListFields(*this)));
        // A null leaves the field at the value it had, but does not satisfy a required field in
        // the loop below.
        if (given.IsNull()) continue;
        field->operations->read(given, field->In(value), reader);
        // Judges the number as written in the data, after it has been stored; an object whose
        // reading throws may thus be partly filled.
        field->CheckRange(given);
    }
    for (const TypeInfo* level = this; level; level = level->base) {
        for (const FieldInfo& field : level->fields) {
            if (field.required && node[field.name].IsNull()) {
                node.Fail(fmt::format("expected {} to have its field \"{}\"", name, field.name));
            }
        }
    }
}

void TypeInfo::CopyFields(const void* from, void* to, const CopyMap& copies) const {
    // Inherited fields are copied first. Both addresses must come from AsDescribed and belong to
    // objects of this type or one derived from it.
    if (base) base->CopyFields(from, to, copies);
    for (const FieldInfo& field : fields) field.operations->copy(field.In(from), field.In(to), copies);
}

float* TypeInfo::FindChannel(void* value, std::string_view channel) const {
    // Only the first dot splits: "position.x" asks the field "position" for its part "x", and
    // "alpha" asks the field "alpha" for the empty part, the value itself.
    const size_t dot = channel.find('.');
    const FieldInfo* field = FindField(channel.substr(0, dot));
    if (!field) return nullptr;
    return field->operations->channel(field->In(value), dot == channel.npos ? "" : channel.substr(dot + 1));
}

std::string NameOfType(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence free as the deleter. If demangling fails
    // the result is null and the raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    std::string name = spelled ? spelled.get() : type.name();
    if (name.ends_with('*')) name.pop_back();
    // "kelvarra::Sprite*" becomes "Sprite". Without a colon rfind gives npos, which wraps to 0
    // when 1 is added, so the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace kelvarra
