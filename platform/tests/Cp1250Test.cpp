#include "platform/Cp1250.h"

#include <gtest/gtest.h>

#include <string>

TEST(cp1250, polish_letters_go_both_ways) {
    const std::string utf8 = "Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ „x” – €";
    const std::string bytes = Utf8ToCp1250(utf8);
    EXPECT_EQ(bytes, "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1 ZA\xAF\xD3\xA3\xC6 G\xCA\x8CL\xA5 JA\x8F\xD1 "
                     "\x84x\x94 \x96 \x80");
    EXPECT_EQ(Cp1250ToUtf8(bytes), utf8);
}

TEST(cp1250, every_defined_byte_survives_a_round_trip) {
    for (int b = 0; b < 256; ++b) {
        if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98) continue;
        const std::string byte(1, static_cast<char>(b));
        bool lossless = false;
        EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(byte), &lossless), byte) << b;
        EXPECT_TRUE(lossless) << b;
    }
}

TEST(cp1250, what_the_code_page_cannot_hold_becomes_a_question_mark) {
    const struct {
        const char* utf8;
        const char* expected;
    } cases[] = {
        {"α=5", "?=5"},         // Greek letter
        {"a\xC3", "a?"},        // truncated sequence
        {"\xFF\xFE", "??"},     // not UTF-8 at all
        {"\xC0\xAF", "?"},      // over-long encoding of a slash
        {"\xED\xA0\x80", "?"},  // surrogate
        {"😀", "?"},             // outside the basic plane
    };
    for (const auto& c : cases) {
        bool lossless = true;
        EXPECT_EQ(Utf8ToCp1250(c.utf8, &lossless), c.expected) << c.utf8;
        EXPECT_FALSE(lossless) << c.utf8;
    }
    // Undefined bytes of the code page decode to the replacement character.
    EXPECT_EQ(Cp1250ToUtf8("\x81"), "\xEF\xBF\xBD");
}
