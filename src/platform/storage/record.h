#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace kelvarra {

/// One stored value; the first alternative is "no value".
using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
/// One cell for each column of a layout.
using Row = std::vector<Cell>;

/// The name and the columns of a kind of record, whatever its C++ type.
struct RecordLayout {
    enum class Type { Integer, Flag, Real, Text };

    struct Column {
        std::string name;
        Type type;
        bool unique = false;

        /// No two rows of a table may hold the same value here.
        void Unique() { unique = true; }
    };

    std::string name;
    std::vector<Column> columns;
};

template <class T>
Cell ToCell(const T& value) {
    if constexpr (std::is_integral_v<T>) {
        return std::int64_t{value};
    } else if constexpr (std::is_floating_point_v<T>) {
        return double{value};
    } else {
        return std::string(value);
    }
}

/// The description of the record `R`, which serves both SQL and JSON. A record gives it once:
///
///     static void Describe(RecordType<Pet>& type) {
///         type.Name("Pet");
///         type.Column("id", &Pet::id);  // a record kept in a table starts with its integer id
///         type.Column("name", &Pet::name).Unique();
///     }
template <class R>
class RecordType {
public:
    static const RecordType& Get() {
        static const RecordType described = [] {
            RecordType type;
            R::Describe(type);
            return type;
        }();
        return described;
    }

    void Name(std::string name) { layout_.name = std::move(name); }

    /// `T` is int, bool, float or std::string.
    template <class T, class Owner>
    RecordLayout::Column& Column(std::string name, T Owner::* member) {
        members_.emplace_back(static_cast<T R::*>(member));
        return layout_.columns.emplace_back(std::move(name), TypeOf<T>());
    }

    const RecordLayout& Layout() const { return layout_; }

    template <class T>
    const std::string& NameOf(T R::* member) const {
        const auto found = std::ranges::find(members_, Member(member));
        if (found == members_.end()) throw std::logic_error("The member is not a column of " + layout_.name);
        return layout_.columns[found - members_.begin()].name;
    }

    Row ToRow(const R& record) const {
        Row row;
        for (const Member& member : members_)
            row.push_back(std::visit([&](auto m) { return ToCell(record.*m); }, member));
        return row;
    }

    /// A cell without a value leaves its member at the record's default.
    R FromRow(const Row& row) const {
        R record;
        for (std::size_t i = 0; i < members_.size(); ++i) {
            std::visit([&](auto m) { Assign(record.*m, row[i]); }, members_[i]);
        }
        return record;
    }

    std::vector<R> FromRows(const std::vector<Row>& rows) const {
        std::vector<R> records;
        for (const Row& row : rows) records.push_back(FromRow(row));
        return records;
    }

private:
    using Member = std::variant<int R::*, bool R::*, float R::*, std::string R::*>;

    template <class T>
    static constexpr RecordLayout::Type TypeOf() {
        using enum RecordLayout::Type;
        return std::is_same_v<T, int>     ? Integer
               : std::is_same_v<T, bool>  ? Flag
               : std::is_same_v<T, float> ? Real
                                          : Text;
    }

    static void Assign(std::string& member, const Cell& cell) {
        if (const auto* text = std::get_if<std::string>(&cell)) member = *text;
    }

    template <class Number>
    static void Assign(Number& member, const Cell& cell) {
        const auto assign = [&](double value) {
            using Limits = std::numeric_limits<Number>;
            member = static_cast<Number>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
        };
        if (const auto* integer = std::get_if<std::int64_t>(&cell)) assign(static_cast<double>(*integer));
        if (const auto* real = std::get_if<double>(&cell)) assign(*real);
    }

    RecordLayout layout_;
    std::vector<Member> members_;
};

}  // namespace kelvarra
