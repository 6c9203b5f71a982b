/*
 * Tests the JSON output of a compute run: the escaping done by JsonString, the number text made by
 * JsonNumber, and whole ResultsJson documents for completed runs, stopped runs and records altered
 * by hand. A small recursive-descent checker, JsonSyntax, confirms that every text produced parses
 * as exactly one JSON value. Substring searches then confirm the keys, their order and their
 * values. JsonRun prepares a design, runs RunComputeCommand with no files and a recording
 * interface, and renders the record and outcome, so each test only edits the DesignInput and
 * inspects json. Expected numbers are built with JsonNumber itself, so these tests check where
 * values are placed, not how floats are formatted.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "checks/ComputeCommand.h"
#include "checks/ResultsJson.h"
#include "testing/ComputeTestDesigns.h"

namespace {

using namespace computetest;

// A strict reader of JSON syntax (RFC 8259) that only says whether the text
// is one well-formed value.
class JsonSyntax {
public:
    // Succeeds only when one value parses and nothing but whitespace follows it; the comma
    // operator runs skip() before the position is compared, so "1 " passes and "1 2" fails.
    static bool Valid(std::string_view text) {
        JsonSyntax r{text};
        return r.value() && (r.skip(), r.pos_ == text.size());
    }

private:
    explicit JsonSyntax(std::string_view t) : t_(t) {}
    // strchr also matches the terminating NUL of its character set, so the extra t_[pos_] test
    // keeps an embedded '\0' from being taken as whitespace.
    void skip() {
        while (pos_ < t_.size() && std::strchr(" \t\r\n", t_[pos_]) && t_[pos_]) ++pos_;
    }
    // Skips whitespace first, so callers need not; on a miss the position stays just after the
    // skipped whitespace.
    bool eat(char c) {
        skip();
        if (pos_ < t_.size() && t_[pos_] == c) return ++pos_, true;
        return false;
    }
    // Called only after value() has skipped whitespace and seen the first letter; substr clamps at
    // the end, so a cut-off "tru" compares unequal and fails.
    bool literal(std::string_view word) {
        if (t_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }
    // Rejects raw control bytes below 0x20, accepts only the eight one-letter escapes or u with
    // exactly four hex digits, and fails if the text ends before the closing quote.
    bool string() {
        if (!eat('"')) return false;
        while (pos_ < t_.size()) {
            const auto c = static_cast<unsigned char>(t_[pos_++]);
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (c != '\\') continue;
            if (pos_ >= t_.size()) return false;
            // As in skip(), the !e test stops strchr from matching the terminator of its own set.
            const char e = t_[pos_++];
            if (e == 'u') {
                for (int i = 0; i < 4; ++i)
                    if (pos_ >= t_.size() || !std::isxdigit(static_cast<unsigned char>(t_[pos_++]))) return false;
            } else if (!std::strchr("\"\\/bfnrt", e) || !e) {
                return false;
            }
        }
        return false;
    }
    bool digits() {
        const std::size_t start = pos_;
        while (pos_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[pos_]))) ++pos_;
        return pos_ > start;
    }
    // Follows the JSON number grammar: an optional minus, then either a lone 0 or a run of digits,
    // then an optional fraction and exponent that each need digits. After a leading 0 no more
    // integer digits are taken, so in "012" only "0" is consumed and the leftover "12" makes Valid
    // fail. Trace of "-0.5e+3": minus, 0, .5, e, +, 3, true. Any other first character, such as
    // 'x', fails in digits().
    bool number() {
        if (pos_ < t_.size() && t_[pos_] == '-') ++pos_;
        if (pos_ < t_.size() && t_[pos_] == '0') {
            ++pos_;
        } else if (!digits()) {
            return false;
        }
        // A dot must be followed by digits, so "1." fails.
        if (pos_ < t_.size() && t_[pos_] == '.' && (++pos_, !digits())) return false;
        if (pos_ < t_.size() && (t_[pos_] == 'e' || t_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < t_.size() && (t_[pos_] == '+' || t_[pos_] == '-')) ++pos_;
            if (!digits()) return false;
        }
        return true;
    }
    // Dispatches on the first non-blank character; objects and arrays recurse. An empty container
    // is accepted only when the closing bracket comes right away, so a trailing comma as in "[1,]"
    // fails in value().
    bool value() {
        skip();
        if (pos_ >= t_.size()) return false;
        const char c = t_[pos_];
        if (c == '{') {
            ++pos_;
            if (eat('}')) return true;
            do {
                if (!string() || !eat(':') || !value()) return false;
            } while (eat(','));
            return eat('}');
        }
        if (c == '[') {
            ++pos_;
            if (eat(']')) return true;
            do {
                if (!value()) return false;
            } while (eat(','));
            return eat(']');
        }
        if (c == '"') return string();
        if (c == 't') return literal("true");
        if (c == 'f') return literal("false");
        if (c == 'n') return literal("null");
        return number();
    }
    std::string_view t_;
    std::size_t pos_ = 0;
};

TEST(ResultsJson, StringsAreEscaped) {
    struct Row {
        std::string in, out;
    };
    const std::vector<Row> rows = {
        {"Sigma", "\"Sigma\""},
        {"a\"b", "\"a\\\"b\""},
        {"C:\\Ordu", "\"C:\\\\Ordu\""},
        {"linia\nlinia\r\n", "\"linia\\nlinia\\r\\n\""},
        {"tab\t", "\"tab\\t\""},
        {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
        {"smukłość środnika", "\"smukłość środnika\""},  // UTF-8 stays as it is
    };
    for (const Row& row : rows) {
        EXPECT_EQ(JsonString(row.in), row.out);
        EXPECT_TRUE(JsonSyntax::Valid(JsonString(row.in))) << row.out;
    }
}

// JSON has no NaN or infinity literals, so every non-finite value must become null; the loop
// checks that finite values of very different sizes read back equal through std::stof.
TEST(ResultsJson, NumbersAreShortestAndNonFiniteAreNull) {
    EXPECT_EQ(JsonNumber(1.5f), "1.5");
    EXPECT_EQ(JsonNumber(-0.25f), "-0.25");
    EXPECT_EQ(JsonNumber(730.329f), "730.329");
    EXPECT_EQ(JsonNumber(std::numeric_limits<Real>::quiet_NaN()), "null");
    EXPECT_EQ(JsonNumber(std::numeric_limits<Real>::infinity()), "null");
    EXPECT_EQ(JsonNumber(-std::numeric_limits<Real>::infinity()), "null");
    for (Real v : {1e20f, 3.5e-7f, 4434610.f, -0.f}) {
        const std::string text = JsonNumber(v);
        EXPECT_TRUE(JsonSyntax::Valid(text)) << text;
        EXPECT_EQ(std::stof(text), v) << text;  // reads back to the same float
    }
}

// prepared is declared first, so it is built from d before the constructor body uses its input,
// model and loads; the other members start as defaults and are filled by the run.
struct JsonRun {
    Prepared prepared;
    RecordingUserInterface ui;
    ComputeRecord record;
    ComputeOutcome outcome;
    std::string json;

    explicit JsonRun(const DesignInput& d) : prepared(d) {
        outcome = RunComputeCommand(prepared.input, prepared.model, prepared.loads(), NoFiles(), ui, record);
        json = ResultsJson(prepared.input, prepared.model, record, outcome);
    }
    bool has(const std::string& piece) const { return json.find(piece) != std::string::npos; }
};

TEST(ResultsJson, CompletedRunCarriesSectionRunChecksAndRatios) {
    DesignInput d = Purlin(ShapeCode::LippedZ);
    d.staticScheme = SchemeSimple;
    SetLoadCase(d, 1, -15, 1.2f, 0);
    JsonRun run(d);
    ASSERT_TRUE(run.outcome.run.ok());
    ASSERT_TRUE(JsonSyntax::Valid(run.json)) << run.json;
    const CheckResult& c1 = run.record.results.Check[1];
    // rfind at position 0 only tests whether json starts with this prefix.
    EXPECT_EQ(run.json.rfind("{\"section\":{\"shapeCode\":10,", 0), 0u);
    EXPECT_TRUE(run.has("\"area\":" + JsonNumber(run.prepared.model.properties.area) + ","));
    EXPECT_TRUE(run.has("\"S_req\":" + JsonNumber(run.prepared.model.requiredShearStiffness) + "}"));
    EXPECT_TRUE(run.has("\"stiffenerGroups\":[{\"firstWall\":1,"));
    // One load case gives CheckCount 2; the checks then appear as u 1 at position "s" and u 2 at
    // position "0".
    EXPECT_TRUE(run.has("\"run\":{\"CheckCount\":2,\"Lambda1\":" + JsonNumber(run.record.results.Lambda1)));
    EXPECT_TRUE(run.has("{\"u\":1,\"Position\":\"s\",\"GoverningSupport\":"));
    EXPECT_TRUE(run.has("\"AeffN\":" + JsonNumber(c1.AeffN) + ","));
    EXPECT_TRUE(run.has("\"ChiLT\":" + JsonNumber(c1.ChiLT) + ","));
    EXPECT_TRUE(run.has("\"scheme\":{\"MomentStart\":"));
    EXPECT_TRUE(run.has("\"support\":{\"SupportChecked\":false,"));
    // Under compression the interaction ratio is printed; the support of the
    // simple beam (Position "0") has none.
    const PrintedRatios r1 =
        PrintedRatiosOf(run.prepared.input, run.prepared.model, run.record.results, &run.record.supports, 1);
    // Ratios 1, 2 and 4 of check 1 must exist before their text is sought; only the first one is
    // matched in place.
    ASSERT_TRUE(r1[0] && r1[1] && r1[3]);
    EXPECT_TRUE(run.has("\"ratios\":[{\"value\":" + JsonNumber(r1[0]->value) + ",\"mark\":\"" + r1[0]->mark));
    EXPECT_TRUE(run.has("{\"u\":2,\"Position\":\"0\","));
    // Check 2, at the support of the simple beam, prints no ratio, so all six slots are null.
    EXPECT_TRUE(run.has("\"ratios\":[null,null,null,null,null,null],\"distortional\":"));
    // A completed run ends the document with a null stop.
    EXPECT_TRUE(run.json.ends_with(",\"stop\":null}"));
}

// Every check carries the stiffeners of the last pass of both iterations,
// and an empty list for an iteration that did not run (no compression).
TEST(ResultsJson, ChecksCarryTheDistortionalValuesOfTheLastPasses) {
    struct Row {
        ShapeCode shape;
        Real axial;  // kN
        std::vector<int> groups;
    };
    const std::vector<Row> rows = {
        {ShapeCode::Sigma, -20, {1, 2, 2, 3}},
        {ShapeCode::LippedChannel, 0, {1, 3}},
    };
    for (const Row& row : rows) {
        DesignInput d = Purlin(row.shape);
        SetLoadCase(d, 1, row.axial, 1.2f, 0);
        JsonRun run(d);
        ASSERT_TRUE(run.outcome.run.ok());
        ASSERT_TRUE(JsonSyntax::Valid(run.json)) << run.json;
        const CheckSections& sections = run.record.sections[1];
        // Builds the expected list for one iteration: "[]" when it was NotNeeded, otherwise one
        // object per stiffener 1..count. The group comes from row.groups, which is zero-based,
        // hence j - 1.
        auto entries = [&](const EffectiveSectionResult& r) {
            std::string text = "[";
            if (r.status == IterationStatus::NotNeeded) return text + "]";
            for (int j = 1; j <= r.stiffeners.count; ++j) {
                const StiffenerState& s = r.stiffeners.items[j];
                if (j > 1) text += ",";
                text += "{\"stiffener\":" + std::to_string(j) +
                        ",\"group\":" + std::to_string(row.groups[static_cast<std::size_t>(j - 1)]) +
                        ",\"As\":" + JsonNumber(s.As) + ",\"Is\":" + JsonNumber(s.Is) + ",\"K\":" + JsonNumber(s.K) +
                        ",\"sigmaS\":" + JsonNumber(s.sigma) + ",\"sigmaCr\":" + JsonNumber(s.sigmaCr) +
                        ",\"lambdaD\":" + JsonNumber(s.lambdaD) + ",\"chiD\":" + JsonNumber(s.chiD) +
                        ",\"tRed\":" + JsonNumber(s.ts) + "}";
            }
            return text + "]";
        };
        // Only the row without axial force skips the compression iteration.
        EXPECT_EQ(sections.compression.status == IterationStatus::NotNeeded, row.axial == 0);
        // The bending iteration sets how many groups are listed, so each groups vector needs one
        // entry per bending stiffener.
        EXPECT_EQ(sections.bending.stiffeners.count, static_cast<int>(row.groups.size()));
        EXPECT_TRUE(run.has("\"distortional\":{\"compression\":" + entries(sections.compression) +
                            ",\"bending\":" + entries(sections.bending) + "}}"))
            << run.json;
    }
    // A document without the sections has empty lists.
    DesignInput d = Purlin(ShapeCode::Sigma);
    SetLoadCase(d, 1, -20, 1.2f, 0);
    JsonRun run(d);
    ResultsJsonInput in;
    in.model = &run.prepared.model;
    in.results = &run.record.results;
    EXPECT_NE(ResultsJson(in).find("\"distortional\":{\"compression\":[],\"bending\":[]}}"), std::string::npos);
}

TEST(ResultsJson, StoppedRunNamesItsMessage) {
    DesignInput d = Purlin(ShapeCode::LippedChannel);
    SetLoadCase(d, 1, 0, 1.0f, 0);
    // With this dimC the run stops; the stop object must then carry the escaped message text and
    // its caption.
    d.dimC = 130;
    JsonRun run(d);
    ASSERT_TRUE(run.outcome.run.stopped());
    ASSERT_TRUE(JsonSyntax::Valid(run.json));
    EXPECT_TRUE(run.has(",\"stop\":{\"text\":" + JsonString(run.outcome.run.stop().message.text) + ","));
    // The message text begins with the caption line, followed by an escaped newline.
    EXPECT_TRUE(run.has("\"text\":\"Przekroczona smukłość elementu\\n"));
    EXPECT_TRUE(run.json.ends_with(",\"caption\":\"Przekroczona smukłość elementu\"}}"));
}

TEST(ResultsJson, NonFiniteResultsStayValidJson) {
    DesignInput d = Purlin(ShapeCode::LippedChannel);
    SetLoadCase(d, 1, 0, 1.0f, 0);
    JsonRun run(d);
    // The record is altered after the run and rendered from model and results alone, so null must
    // replace non-finite values wherever they occur.
    run.record.results.Check[1].ChiLT = std::numeric_limits<Real>::quiet_NaN();
    run.record.results.CD = std::numeric_limits<Real>::infinity();
    ResultsJsonInput in;
    in.model = &run.prepared.model;
    in.results = &run.record.results;
    const std::string json = ResultsJson(in);
    EXPECT_TRUE(JsonSyntax::Valid(json));
    EXPECT_NE(json.find("\"ChiLT\":null,"), std::string::npos);
    EXPECT_NE(json.find("\"CD\":null,"), std::string::npos);
    // Without the design no ratio is formed.
    EXPECT_NE(json.find("\"ratios\":[null,null,null,null,null,null]"), std::string::npos);
}

}  // namespace
