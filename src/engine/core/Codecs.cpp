/*
 * Turns the plain field types into Value nodes and back. Codec<T>::Read and Codec<T>::Write
 * forward to the ReadPlain and WritePlain overloads, which are picked by the field's type. Reading
 * takes more forms than writing gives: one number may stand for a whole vector, and a colour may
 * be a name. Writing keeps to one form for each type, which the matching ReadPlain accepts. A
 * value of the wrong shape ends in Value::Fail.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

// How the plain types are read from and written to a Value.
namespace afterhours {
namespace {

// The size is checked first because the array has room for exactly Count numbers, and transform
// would write a longer list past its end.
template <size_t Count>
std::array<float, Count> Numbers(const Value& value) {
    if (value.AsList().size() != Count) value.Fail(Format("expected a list of {0} numbers", Count));
    std::array<float, Count> numbers{};
    std::ranges::transform(value.items, numbers.begin(), &Value::AsFloat);
    return numbers;
}

// One number fills all places, so 3 read as margins gives 3 on each side.
template <size_t Count>
std::array<float, Count> NumbersOrOne(const Value& value) {
    if (value.IsList()) return Numbers<Count>(value);
    std::array<float, Count> numbers{};
    numbers.fill(value.AsFloat());
    return numbers;
}

// Spreads the numbers over T's members in the order of their declaration, so reordering those
// members changes what the data means. Members beyond Count keep their defaults.
template <class T, size_t Count>
T Make(const std::array<float, Count>& numbers) {
    return std::apply([](auto... each) { return T{each...}; }, numbers);
}

// The result points into the vector and must not outlive it.
Fields Coordinates(Vec2& vector) {
    return Fields()("x", vector.x)("y", vector.y);
}

// Takes four numbers, or a name that may be followed by an alpha factor. The reader's palette is
// asked before Color::Parse, so a palette entry wins over a common name.
Color ReadColor(const Value& value, Reader& reader) {
    if (value.IsList()) return Make<Color>(Numbers<4>(value));
    // "ink 0.5" is the colour at half its alpha.
    const std::string_view text = value.AsText();
    // Without a space, find gives npos and the name is the whole text, which the comparison below
    // uses to tell that no factor follows.
    const std::string_view name = text.substr(0, text.find(' '));
    std::optional<Color> color = reader.NamedColor(name);
    if (!color) color = Color::Parse(name);
    if (!color) value.Fail(Format("'{0}' is neither a colour of the palette nor \"#RRGGBB\"", name));
    if (name == text) return *color;
    // The factor is read through a copy of the value turned into a number. For "ink 0.5" the
    // copy's text is "0.5", and an ink with alpha 0.8 comes out at 0.4.
    Value alpha = value;
    alpha.kind = Value::Kind::Number;
    alpha.text = text.substr(name.size() + 1);
    return color->WithAlpha(color->a * alpha.AsFloat());
}

Curve ReadCurve(const Value& value) {
    if (value.text == "linear") return Curve::Linear();
    if (value.text == "ease-in-out") return Curve::EaseInOut();
    Curve curve;
    for (const Value& key : value.AsList()) {
        // Three numbers take the path for four and fail there. A key of two numbers keeps slopes
        // of 0, so the curve is level at it.
        const bool hasSlopes = key.AsList().size() > 2;
        curve.keys.push_back(hasSlopes ? Make<Curve::Key>(Numbers<4>(key)) : Make<Curve::Key>(Numbers<2>(key)));
    }
    // Curve::Evaluate searches the keys by halves and needs this order. Equal times pass, and make
    // a step.
    if (!std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time)) value.Fail("the keys must be in order of time");
    return curve;
}

template <std::floating_point Number>
Value WriteFraction(Number number) {
    // The array starts as zeros and to_chars may not use its last place, so the text always ends
    // in a null for the conversion below.
    std::array<char, 32> digits{};
    // JSON has no infinity and no NaN.
    std::to_chars(digits.begin(), digits.end() - 1, std::isfinite(number) ? number : 0);
    std::string text = digits.data();
    // Marks the number as a fraction: 1 is written as "1.0", while "0.5" and "1e+20" stay as they
    // are.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return Value::Of(Value::Kind::Number, std::move(text));
}

Value WriteNumbers(std::initializer_list<float> numbers) {
    Value list = Value::Of(Value::Kind::List);
    for (const float number : numbers) list.items.push_back(WriteFraction(number));
    return list;
}

// clang-format off
void ReadPlain(bool& field, const Value& value, Reader&) { field = value.AsBool(); }
void ReadPlain(float& field, const Value& value, Reader&) { field = value.AsFloat(); }
void ReadPlain(double& field, const Value& value, Reader&) { field = value.AsDouble(); }
void ReadPlain(std::string& field, const Value& value, Reader&) { field = value.AsText(); }
void ReadPlain(Vec4& field, const Value& value, Reader&) { field = Make<Vec4>(NumbersOrOne<4>(value)); }
void ReadPlain(Margins& field, const Value& value, Reader&) { field = Make<Margins>(NumbersOrOne<4>(value)); }
void ReadPlain(Color& field, const Value& value, Reader& reader) { field = ReadColor(value, reader); }
void ReadPlain(Curve& field, const Value& value, Reader&) { field = ReadCurve(value); }

Value WritePlain(bool field) { return Value::Of(Value::Kind::Bool, field ? "true" : "false"); }
// bool does not count as a signed integral type, so it goes to the overload above and not here.
Value WritePlain(std::signed_integral auto field) { return Value::Of(Value::Kind::Number, std::to_string(field)); }
Value WritePlain(std::floating_point auto field) { return WriteFraction(field); }
Value WritePlain(const std::string& field) { return Value::Of(Value::Kind::Text, field); }
Value WritePlain(Vec2 field) { return Coordinates(field).Write(); }
Value WritePlain(Vec4 field) { return WriteNumbers({field.x, field.y, field.z, field.w}); }
// The corner comes before the size, the order in which ReadPlain takes a Rect apart.
Value WritePlain(Rect field) { return WriteNumbers({field.min.x, field.min.y, field.size.x, field.size.y}); }
Value WritePlain(Margins field) { return WriteNumbers({field.left, field.top, field.right, field.bottom}); }
Value WritePlain(Color field) { return WriteNumbers({field.r, field.g, field.b, field.a}); }
// clang-format on

template <std::signed_integral Integer>
void ReadPlain(Integer& field, const Value& value, Reader&) {
    const long long number = value.AsInteger();
    // Checked before the cast, which would otherwise wrap: 3000000000 fails for an int but fits a
    // 64-bit field.
    if (!std::in_range<Integer>(number)) value.Fail("the number is too large");
    field = static_cast<Integer>(number);
}

void ReadPlain(Vec2& field, const Value& value, Reader& reader) {
    // WritePlain makes this form. A map may also give x alone, and y then keeps its value.
    if (value.IsMap()) return Coordinates(field).Read(value, reader);
    field = Make<Vec2>(NumbersOrOne<2>(value));
}

void ReadPlain(Rect& field, const Value& value, Reader&) {
    const auto [x, y, width, height] = Numbers<4>(value);
    field = {{x, y}, {width, height}};
}

// All four numbers of a key are written, even for a curve read as "linear", so that the slopes
// survive being read back.
Value WritePlain(const Curve& field) {
    Value list = Value::Of(Value::Kind::List);
    for (const Curve::Key& key : field.keys) {
        list.items.push_back(WriteNumbers({key.time, key.value, key.inSlope, key.outSlope}));
    }
    return list;
}

}  // namespace

template <PlainField T>
void Codec<T>::Read(T& field, const Value& value, Reader& reader) {
    ReadPlain(field, value, reader);
}

template <PlainField T>
Value Codec<T>::Write(const T& field) {
    return WritePlain(field);
}

// The header only declares Read and Write for these types, so each type of PlainField needs its
// line here, or code that uses its codec will not link.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<std::int64_t>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Vec4>;
template struct Codec<Rect>;
template struct Codec<Margins>;
template struct Codec<Color>;
template struct Codec<Curve>;

}  // namespace afterhours
