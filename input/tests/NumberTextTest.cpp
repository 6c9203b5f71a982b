/*
 * Tests the number text routines. ParseReal reads text under either locale, returning zero and
 * issuing a notice through the user interface for refused text. ConvertInteger16 gives a result
 * holding ok, value and message. FormatDot, FormatPattern and FormatSigned write numbers by
 * pattern, while FormatNum and ZoneLine build plain report lines. RoundHalfEven and ScaledInteger
 * are the rounding helpers. The last test ties both directions together: text shown under any
 * pattern and separator parses back to the same value as FormatDot's text does.
 */
#include "input/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "testing/RecordingUserInterface.h"

namespace {

// Used as both a relative and an absolute tolerance in the parse test; for 2.5 the allowed
// difference is 2.5e-6 + 1e-6.
constexpr Real kTolerance = 1e-6f;

// The three notices ParseReal issues: one for empty or blank text, one for text that is not a
// number, and one for a number beyond the float range; the refusal test expects exactly one of
// them per case.
const Message kEmptyNotice{"Puste pole - Przyjęto wartość ZERO", MessageIcon::Warning, "UWAGA"};
const Message kInvalidNotice{"Podany ciąg znaków nie tworzy liczby\rPrzyjęto wartość ZERO", MessageIcon::Warning,
                             "UWAGA!"};
const Message kOverflowNotice{"Podany ciąg znaków nie tworzy liczby\rPrzyjęto wartość ZERO 6", MessageIcon::Warning,
                              "UWAGA!"};

struct ParseCase {
    const char* text;
    Real expected;
};

}  // namespace

// None of these texts depends on the locale passed: a single ',' or '.' is taken as the decimal
// mark under both. Blank-separated groups of three digits are accepted, and a no-break space
// (U+00A0) groups like a plain one. 1e-60 underflows to zero without a notice, while 3.4e38 is
// still within float range.
TEST(parse_real, accepts_dot_and_comma_under_both_locales) {
    const ParseCase cases[] = {
        {"2.5", 2.5f},
        {"2,5", 2.5f},
        {" -2,5 ", -2.5f},
        {"+7", 7.0f},
        {"1e3", 1000.0f},
        {"1,5E-2", 0.015f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"\t0.75  ", 0.75f},
        {"-0", 0.0f},
        {"1e-60", 0.0f},
        {"3.4e38", 3.4e38f},
        {"12 000", 12000.0f},
        {"1 234 567,5", 1234567.5f},
        {"-1\u00a0500", -1500.0f},
    };
    for (char separator : {'.', ','}) {
        for (const auto& c : cases) {
            RecordingUserInterface ui;
            const Real value = ParseReal(c.text, ui, NumberLocale{separator});
            // The bound grows with the magnitude, so 3.4e38 and 12000 are compared relatively, and
            // the added kTolerance covers the zero cases.
            EXPECT_NEAR(value, c.expected, kTolerance * std::fabs(c.expected) + kTolerance)
                << "'" << c.text << "' with separator " << separator;
            EXPECT_TRUE(ui.messages.empty()) << c.text;
        }
    }
}

// The refused texts include groups that are not three digits (1 00, 12 0000), a leading group
// longer than three (1234 567), a doubled blank, a blank before the fraction, and inf, nan or hex;
// all of these get the invalid notice. Only a number past the float range gets the overflow
// notice, for either sign and for an exponent too long for any float.
TEST(parse_real, refused_text_gives_zero_with_its_notice) {
    const struct {
        const char* text;
        Message notice;
    } cases[] = {
        {"", kEmptyNotice},
        {"   ", kEmptyNotice},
        {"abc", kInvalidNotice},
        {"1.2.3", kInvalidNotice},
        {"1,5kN", kInvalidNotice},
        {"-", kInvalidNotice},
        {".", kInvalidNotice},
        {"1e", kInvalidNotice},
        {"1 00", kInvalidNotice},
        {"1234 567", kInvalidNotice},
        {"12 0000", kInvalidNotice},
        {"1  000", kInvalidNotice},
        {"1 000 ,5", kInvalidNotice},
        {"inf", kInvalidNotice},
        {"nan", kInvalidNotice},
        {"0x10", kInvalidNotice},
        {"1e39", kOverflowNotice},
        {"-5e40", kOverflowNotice},
        {"1e999999999999", kOverflowNotice},
    };
    for (const auto& c : cases) {
        RecordingUserInterface ui;
        // No locale is passed here, so ParseReal's default applies.
        EXPECT_EQ(ParseReal(c.text, ui), 0.0f) << c.text;
        ASSERT_EQ(ui.messages.size(), 1u) << c.text;
        EXPECT_EQ(ui.messages[0], c.notice) << c.text;
    }
}

// A fraction is accepted and rounded half to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and "
// 6000,4 " gives 6000. 32767.5 would round to 32768, so it is refused like 40000. Every refusal
// carries value 0.
TEST(convert_integer16, rounds_a_half_to_even_and_refuses_what_is_no_integer) {
    const struct {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"6000", true, 6000},  {" 6000,4 ", true, 6000}, {"2.5", true, 2},       {"3.5", true, 4},
        {"-2.5", true, -2},    {"0.5", true, 0},         {"32767", true, 32767}, {"-32768", true, -32768},
        {"32767.5", false, 0}, {"40000", false, 0},      {"abc", false, 0},      {"", false, 0},
        {"1e99", false, 0},    {"12 m", false, 0},
    };
    for (const auto& c : cases) {
        const IntegerConversion r = ConvertInteger16(c.text, "Długość elementu");
        EXPECT_EQ(r.ok, c.ok) << c.text;
        EXPECT_EQ(r.value, c.value) << c.text;
    }
    // The message quotes the box name given as the second argument, and its wording differs for
    // text that is no number and for a number out of range.
    EXPECT_EQ(ConvertInteger16("x", "Długość elementu").message,
              (Message{"Pole „Długość elementu”: podany ciąg znaków nie tworzy liczby całkowitej", MessageIcon::Error,
                       "UWAGA:"}));
    EXPECT_EQ(ConvertInteger16("40000", "Rozstaw stężeń").message,
              (Message{"Pole „Rozstaw stężeń”: liczba poza zakresem -32768..32767", MessageIcon::Error, "UWAGA:"}));
}

TEST(round_half_even, halves_go_to_the_even_neighbour) {
    // Only exact halves go to the even neighbour; 2.4999 and 2.5001 round to the nearest integer
    // as usual.
    const double cases[][2] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c[0]), c[1]) << c[0];
}

// The result is the value times the scale, rounded to the nearest integer. So 0.29f, stored
// slightly below 0.29, still gives 29 and not 28.
TEST(scaled_integer, absorbs_binary_error_and_keeps_negative_values_stable) {
    EXPECT_EQ(ScaledInteger(1.5f, 100), 150);
    EXPECT_EQ(ScaledInteger(2.3f, 10), 23);
    EXPECT_EQ(ScaledInteger(0.29f, 100), 29);
    EXPECT_EQ(ScaledInteger(0.0f, 10), 0);
    EXPECT_EQ(ScaledInteger(-2.4f, 10), -24);
    // Absurd values are clamped instead of overflowing the integer.
    EXPECT_EQ(ScaledInteger(1e30f, 100), 9'000'000'000'000'000LL);
    EXPECT_EQ(ScaledInteger(-1e30f, 100), -9'000'000'000'000'000LL);
    EXPECT_EQ(ScaledInteger(std::nanf(""), 10), -9'000'000'000'000'000LL);
    // Read back and written again, a value keeps its integer.
    for (long long n : {-25LL, -24LL, -1LL, 1LL, 23LL, 150LL, 1999LL})
        EXPECT_EQ(ScaledInteger(static_cast<Real>(n) / 10.0f, 10), n) << n;
}

// '0' always shows a digit, while '#' shows one only when needed, and rounding goes to the last
// shown place. Exact halves go up in magnitude here (0.125 → 0.13, 2.5 → 3 under ####0), unlike
// RoundHalfEven. Without a '0' before the point the leading zero is dropped (.500). An all-'#'
// pattern shows nothing for 0, and "##0.##" drops the point for 2. Blanks and text such as " mm"
// are copied. The integer part grows past the pattern (12345.68), and a value rounding to zero
// loses its sign (-0.001 → 0.00).
TEST(format_dot, patterns_round_to_the_last_shown_digit) {
    const struct {
        Real value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {2.0f, "##0.0#", "2.0"},
        {1.25f, "##0.0#", "1.25"},
        {1.5f, "##0.0#", "1.5"},
        {2.675f, "##0.00", "2.68"},
        {0.125f, "##0.00", "0.13"},
        {9.995f, "0.00", "10.00"},
        {0.5f, "###.000", ".500"},
        {0.0f, "###.000", ".000"},
        {-1.5f, "###.000", "-1.500"},
        {2.5f, "####0", "3"},
        {150.0f, "####0", "150"},
        {30.0f, "   ####0", "   30"},
        {0.0f, "   #####0", "   0"},
        {10.0f, "#0.0000", "10.0000"},
        {1.0f, "0.000", "1.000"},
        {55.0f, "##00.0", "55.0"},
        {5.0f, "##00.0", "05.0"},
        {2.0f, "##0.##", "2"},
        {-12.5f, "####0.00", "-12.50"},
        {-0.001f, "0.00", "0.00"},
        {0.0f, "######", ""},
        {1500.0f, "######", "1500"},
        {123456.0f, "#0.0000", "123456.0000"},
        {12345.678f, "##0.00", "12345.68"},
        {-98765.0f, "##0", "-98765"},
        {3.0f, "0.0 mm", "3.0 mm"},
        {12.5f, ".00", "12.50"},
        {-30.0f, "   ####0", "   -30"},
        {-0.5f, "###.000", "-.500"},
        {-12.5f, ".00", "-12.50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDot(c.value, c.pattern), c.expected) << c.value << " with '" << c.pattern << "'";
}

// A grouping blank appears only between two digits. Blank places before a short number are dropped
// (999, 5), a minus stands directly before the first digit, and grouping continues beyond the
// pattern's width (1 000 000 000).
TEST(format_dot, grouping_blanks_appear_only_between_digits) {
    const struct {
        Real value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {1234567.0f, "# ### ###", "1 234 567"},
        {12000.0f, "# ### ###", "12 000"},
        {999.0f, "# ### ###", "999"},
        {5.0f, "# ### ###", "5"},
        {0.0f, "# ### ###", ""},
        {40.0f, "# ### ###", "40"},
        {1000.0f, "# ### ###", "1 000"},
        {12345678.0f, "# ### ###", "12 345 678"},
        {1234.5f, "### ##0.00", "1 234.50"},
        {5.0f, "### ##0.00", "5.00"},
        {0.0f, "### ##0.00", "0.00"},
        {-1234.5f, "### ##0.00", "-1 234.50"},
        {-5.0f, "# ### ###", "-5"},
        {1234567.0f, "### ##0.00", "1 234 567.00"},
        {12345678.0f, "### ##0.00", "12 345 678.00"},
        {1e9f, "# ### ###", "1 000 000 000"},
        {-1234567.0f, "### ##0", "-1 234 567"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDot(c.value, c.pattern), c.expected) << c.value << " with '" << c.pattern << "'";
}

TEST(format_pattern, writes_the_locale_separator_for_the_window) {
    // The given separator stands where FormatDot writes the point; grouping blanks are unchanged.
    EXPECT_EQ(FormatPattern(2.5f, "##0.00", ','), "2,50");
    EXPECT_EQ(FormatPattern(1234.5f, "### ##0.00", ','), "1 234,50");
    EXPECT_EQ(FormatDot(2.5f, "##0.00"), "2.50");
}

// The sign goes before the pattern's leading blanks ("-  3.0"), and zero gets '+'.
TEST(format_signed, sign_stands_in_front_of_the_pattern_literals) {
    EXPECT_EQ(FormatSigned(2.5f, "##0.00"), "+2.50");
    EXPECT_EQ(FormatSigned(-2.5f, "##0.00"), "-2.50");
    EXPECT_EQ(FormatSigned(0.0f, "0.0"), "+0.0");
    EXPECT_EQ(FormatSigned(-3.0f, "  0.0"), "-  3.0");
}

// A blank (for a positive value) or '-' comes first and a blank last. A fraction loses its leading
// zero, and up to seven significant digits are shown (1/3 → .3333333). E notation is used beyond
// that (1e8 → 1E+08).
TEST(format_num, plain_print_rule) {
    const struct {
        Real value;
        const char* expected;
    } cases[] = {
        {0.0f, " 0 "},     {6000.0f, " 6000 "}, {-3.0f, "-3 "},    {0.5f, " .5 "},
        {-0.25f, "-.25 "}, {1.5f, " 1.5 "},     {0.1f, " .1 "},    {1234567.0f, " 1234567 "},
        {1e8f, " 1E+08 "}, {2.3f, " 2.3 "},     {300.0f, " 300 "}, {1.0f / 3.0f, " .3333333 "},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNum(c.value), c.expected) << c.value;
}

// glue appends at once, while zone pads with blanks to the start of the next 14-column zone
// (columns 1, 15, 29). Here " 6000 " ends at column 6, so eight blanks bring the second item to
// column 15. Text that fills a zone exactly pushes the next item a whole zone on, to column 29.
// Padding counts characters, not bytes, so "ąę" takes two columns.
TEST(zone_line, items_start_at_columns_1_15_29) {
    ZoneLine line;
    line.glue(" 6000 ").zone(" 6000 ").glue("Dlugosc");
    EXPECT_EQ(line.text(), " 6000          6000 Dlugosc");
    ZoneLine full;
    full.glue("12345678901234").zone("x");
    EXPECT_EQ(full.text(), "12345678901234              x");
    ZoneLine polish;
    polish.glue("ąę").zone("x");
    EXPECT_EQ(polish.text(), "ąę            x");
}

// halfPlace is half a unit in the pattern's last shown place: 0.005 for two places, 0.5 for none.
// A shown value may be that far from the original, plus a relative tolerance. The exact comparison
// with FormatDot's text parsed back shows that neither the separator nor the grouping changes the
// value read.
TEST(format_and_parse, what_the_window_shows_reads_back_as_the_same_value) {
    const char* patterns[] = {"# ### ###", "### ##0.00", "##0.0#", "####0.00", "0.000", "#0.0000", "###.000"};
    const Real values[] = {0.0f, 0.5f, 1.25f, 12000.0f, 1234567.0f, -1500.75f, 30500.0f, 999.999f};
    for (char separator : {'.', ','}) {
        for (const char* pattern : patterns) {
            // Half of the last place the pattern shows.
            const std::string_view p = pattern;
            const auto point = p.find('.');
            const int places = point == std::string_view::npos ? 0 : static_cast<int>(p.size() - point - 1);
            const Real halfPlace = 0.5f * std::pow(10.0f, -static_cast<Real>(places));
            for (Real value : values) {
                const std::string shown = FormatPattern(value, pattern, separator);
                if (shown.empty()) continue;  // an all-'#' pattern shows nothing for 0
                const ParsedReal back = ParseRealQuiet(shown, NumberLocale{separator});
                EXPECT_FALSE(back.notice) << shown;
                const Real expected = ParseRealQuiet(FormatDot(value, pattern)).value;
                EXPECT_EQ(back.value, expected) << shown;
                EXPECT_NEAR(back.value, value, halfPlace + kTolerance * std::fabs(value)) << shown;
            }
        }
    }
}
