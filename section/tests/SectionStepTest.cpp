#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/TextFile.h"
#include "section/SectionStep.h"
#include "testing/RecordingUserInterface.h"
#include "testing/StepTestInputs.h"

namespace fs = std::filesystem;

namespace {

constexpr double kRelative = 1e-5;

// A fresh folder under the system's temporary folder, removed at the end.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : path_(fs::temp_directory_path() / ("ordu-section-step-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Texts(const RecordingUserInterface& ui) {
    std::vector<std::string> texts;
    for (const Message& m : ui.messages) texts.push_back(m.text);
    return texts;
}

struct ShapeCase {
    const char* name;
    DesignInput input;
    int groups;
};

std::vector<ShapeCase> FourShapes() {
    return {{"lipped channel", steptest::Channel(), 2},
            {"double-lip channel", steptest::DoubleLipChannel(15), 2},
            {"sigma", steptest::Sigma(), 4},
            {"lipped Z", steptest::LippedZ(), 2}};
}

}  // namespace

TEST(SectionStep, SheetShearStiffnessOfTrapezoidalSheeting) {
    struct Case {
        Real t, factor, roof, spacing, rib;
    };
    for (const Case& k :
         {Case{0.75f, 1, 10000, 1500, 50}, Case{1.0f, 0.2f, 27000, 2000, 100}, Case{0.88f, 1, 8000, 1200, 135}}) {
        DesignInput in;
        in.sheetThickness = k.t;
        in.fastenerFactor = k.factor;
        in.roofWidth = k.roof;
        in.purlinSpacing = k.spacing;
        in.ribHeight = k.rib;
        // 1000·√(t³)·(50 + 10·∛b)·s/h_w N, in kN.
        const double expected = 1000 * std::sqrt(double(k.t) * k.t * k.t) * (50 + 10 * std::cbrt(double(k.roof))) *
                                k.spacing / k.rib / 1000 * k.factor;
        EXPECT_NEAR(SheetShearStiffness(in), expected, kRelative * expected);
    }
}

TEST(SectionStep, RequiredShearStiffnessInNewtonsAndMillimetres) {
    struct Case {
        double Iw, IT, Iz;
        std::int16_t L;
        Real h;
    };
    for (const Case& k : {Case{4.5e9, 2700, 9.0e5, 6000, 200}, Case{2.0e10, 6000, 2.1e6, 7500, 300}}) {
        DesignInput in;
        in.elementLength = k.L;
        in.dimH = k.h;
        SectionProperties p;
        p.Iw = Real(k.Iw);
        p.IT = Real(k.IT);
        p.Iy = Real(k.Iz);
        const double E = 210000, G = 81000, pi2 = std::numbers::pi * std::numbers::pi, L2 = double(k.L) * k.L,
                     h2 = double(k.h) * k.h;
        const double newtons = (E * k.Iw * pi2 / L2 + G * k.IT + E * k.Iz * pi2 * h2 / (4 * L2)) * 70 / h2;
        EXPECT_NEAR(RequiredShearStiffness(in, p), newtons / 1000, kRelative * newtons / 1000);
    }
}

TEST(SectionStep, EveryShapeCompletesWithItsModelAndTraces) {
    for (const ShapeCase& k : FourShapes()) {
        SCOPED_TRACE(k.name);
        RecordingUserInterface ui;
        SectionModel model;
        SectionTrace trace;
        EXPECT_EQ(steptest::RunAndTell(k.input, ui, model, &trace), SectionStepStatus::Completed);
        EXPECT_TRUE(model.isComplete());
        EXPECT_TRUE(ui.messages.empty()) << (ui.messages.empty() ? "" : ui.messages[0].text);
        EXPECT_GT(model.properties.area, 0);
        EXPECT_GT(model.properties.fya, k.input.fyb);
        EXPECT_GT(model.freeFlange.freeFlangeA, 0);
        EXPECT_EQ(model.planeElements.count, 3);
        EXPECT_EQ(model.stiffeners.stiffenerGroupCount, k.groups);
        EXPECT_EQ(model.sheetShearStiffness, SheetShearStiffness(k.input));
        EXPECT_EQ(model.requiredShearStiffness, RequiredShearStiffness(k.input, model.properties));
        for (const std::string* text :
             {&trace.geom1, &trace.geom2, &trace.sztypas, &trace.geomDod, &trace.rxry, &trace.usztyw, &trace.szeroko})
            EXPECT_FALSE(text->empty());
    }
}

TEST(SectionStep, WarningsComeInTheOrderOfTheStepAndDoNotStopIt) {
    // Wide flanges: both flanges too slender, then the lip too short.
    const DesignInput in = steptest::Channel(200, 150, 20, 2, 2);
    RecordingUserInterface ui;
    SectionModel model;
    EXPECT_EQ(steptest::RunAndTell(in, ui, model), SectionStepStatus::Completed);
    EXPECT_EQ(Texts(ui), (std::vector<std::string>{"Ścianka pozioma zbyt smukła", "Ścianka pozioma zbyt smukła",
                                                   "Nie spełniony warunek c>=0.2b\nUsztywnienie półki może być za "
                                                   "wiotkie."}));
}

TEST(SectionStep, ZBentTheWrongWayStopsAfterTheSlendernessWarnings) {
    // A shallow Z with wide flanges is stiffer about the vertical axis.
    DesignInput in = steptest::LippedZ(150, 150, 20);
    in.dimH = 60;
    RecordingUserInterface ui;
    SectionModel model;
    EXPECT_EQ(steptest::RunAndTell(in, ui, model), SectionStepStatus::WrongOrientation);
    EXPECT_FALSE(model.isComplete());
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[0].text, "Ścianka pozioma zbyt smukła");
    EXPECT_EQ(ui.messages[2], (Message{"Przy zadanych wymiarach przekroju\n"
                                       "moment bezwładności względem osi \"mocnej\"\n"
                                       "jest większy niż względem osi \"słabej\"",
                                       MessageIcon::Error, "Uwaga:"}));
    // Nothing after the stop: no lip warning, no stiffness.
    EXPECT_EQ(model.stiffeners.stiffenerGroupCount, 0);
    EXPECT_EQ(model.sheetShearStiffness, 0);
}

TEST(SectionStep, UnknownShapeStopsWithAMessage) {
    DesignInput in = steptest::Channel();
    in.shapeCode = ShapeOfNumber(9);
    RecordingUserInterface ui;
    SectionModel model;
    EXPECT_EQ(steptest::RunAndTell(in, ui, model), SectionStepStatus::UnknownShape);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
}

TEST(SectionStep, ConfirmationRefusesSheetingThatIsNotStifferThanRequired) {
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const Real inf = std::numeric_limits<Real>::infinity();
    struct Case {
        const char* name;
        Real S, required;
        bool confirmed;
    };
    for (const Case& k : {Case{"stiffer", 5000, 4999.5f, true}, Case{"equal counts as too soft", 5000, 5000, false},
                          Case{"softer", 4000, 5000, false}, Case{"no rib height (infinite S)", inf, 100, false},
                          Case{"not a number", nan, 100, false}}) {
        SCOPED_TRACE(k.name);
        ScratchFolder folder("confirm");
        RecordingUserInterface ui;
        SectionModel model;
        ASSERT_EQ(steptest::RunAndTell(steptest::Channel(), ui, model), SectionStepStatus::Completed);
        model.sheetShearStiffness = k.S;
        model.requiredShearStiffness = k.required;
        std::vector<std::string> errors;
        const Step answer = ConfirmSection(model, folder.path(), &errors);
        EXPECT_EQ(answer.ok(), k.confirmed);
        EXPECT_TRUE(errors.empty());
        EXPECT_TRUE(ui.messages.empty());
        if (!k.confirmed) {
            ASSERT_TRUE(answer.stopped());
            EXPECT_EQ(answer.stop().message, (Message{"Za mała sztywnośc tarczy!", MessageIcon::Error, "UWAGA"}));
        }
        // The two wall files are written either way, one line a wall.
        const TextFileLines opis = ReadCp1250Lines(folder.path() / "Opis.cip");
        const TextFileLines geom = ReadCp1250Lines(folder.path() / "Geom.cip");
        ASSERT_TRUE(opis.ok && geom.ok);
        EXPECT_EQ(opis.lines.size(), 9u);
        EXPECT_EQ(geom.lines.size(), 9u);
        EXPECT_EQ(opis.lines[2], "    0    0    1    0    2    2");
    }
}

TEST(SectionStep, ConfirmationRefusesAStepThatDidNotComplete) {
    ScratchFolder folder("incomplete");
    RecordingUserInterface ui;
    SectionModel model;
    DesignInput in = steptest::LippedZ(150, 150, 20);
    in.dimH = 60;
    ASSERT_EQ(steptest::RunAndTell(in, ui, model), SectionStepStatus::WrongOrientation);
    model.sheetShearStiffness = 1e6f;
    const Step answer = ConfirmSection(model, folder.path());
    ASSERT_TRUE(answer.stopped());
    EXPECT_EQ(answer.stop().message.text, "Za mała sztywnośc tarczy!");
}

TEST(SectionStep, TraceFilesGoToTheirFolders) {
    ScratchFolder working("working");
    ScratchFolder program("program");
    RecordingUserInterface ui;
    SectionModel model;
    SectionTrace trace;
    ASSERT_EQ(steptest::RunAndTell(steptest::Sigma(), ui, model, &trace), SectionStepStatus::Completed);
    EXPECT_TRUE(WriteSectionTraceFiles(trace, working.path(), program.path()).empty());
    for (const char* name : {"Geom1.cip", "Geom2.cip", "Geom_dod.kmi", "Rxry.cip", "Usztyw.kmi", "Szeroko.kmi"}) {
        SCOPED_TRACE(name);
        const std::string bytes = Bytes(working.path() / name);
        EXPECT_FALSE(bytes.empty());
        EXPECT_NE(bytes.find("\r\n"), std::string::npos);
        EXPECT_FALSE(fs::exists(program.path() / name));
    }
    EXPECT_FALSE(fs::exists(working.path() / "Sztypas.cip"));
    const std::string sztypas = Bytes(program.path() / "Sztypas.cip");
    // Code page 1250: "wskaźnik" has the single byte 0x9F for "ź".
    EXPECT_NE(sztypas.find("wska\x9fnik"), std::string::npos);
    const TextFileLines geom1 = ReadCp1250Lines(working.path() / "Geom1.cip");
    ASSERT_TRUE(geom1.ok);
    EXPECT_EQ(geom1.lines.size(), 17u);
    const TextFileLines usztyw = ReadCp1250Lines(working.path() / "Usztyw.kmi");
    ASSERT_TRUE(usztyw.ok);
    EXPECT_EQ(usztyw.lines.size(), 4u);
}

TEST(SectionStep, WindowRowsCarryTheLabelsAndUnitsOfTheWindow) {
    RecordingUserInterface ui;
    SectionModel model;
    ASSERT_EQ(steptest::RunAndTell(steptest::Channel(), ui, model), SectionStepStatus::Completed);
    const std::vector<SectionWindowRow> rows = SectionWindowRows(model);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Pole przekroju A =", " cm2"},
        {"Moment bezwładności Iy =", " cm4"},
        {"Iz =", " cm4"},
        {"Moment biegunowy Iyz =", " cm4"},
        {"Środek ścinania   y  = ", " mm"},
        {"z  =", " mm"},
        {"Wycinkowy moment bezwładności Iw =", " cm6"},
        {"Moment bezwładności na skręcanie swobodne IT =", " cm4"},
        {"Współrzędne skrajnych włókien:", ""},
        {"ymin = ", " mm"},
        {"ymax = ", " mm"},
        {"zmin = ", " mm"},
        {"zmax = ", " mm"},
        {"Promienie bezwładności: iy  = ", ""},
        {"Średnia granica plastyczności fya = ", " N/mm2"},
        {"Sztywność tarczy S = ", " kN"},
        {"Wymagana sztywność tarczy = ", " kN"},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].label, expected[i].first);
        if (!expected[i].second.empty()) {
            EXPECT_EQ(rows[i].unit, expected[i].second);
        }
    }
    model.sheetShearStiffness = 5172.4f;
    model.requiredShearStiffness = std::numeric_limits<Real>::infinity();
    const std::vector<SectionWindowRow> changed = SectionWindowRows(model);
    EXPECT_EQ(changed[15].text(), "Sztywność tarczy S = 5 172 kN");
    EXPECT_EQ(changed[16].text(), "Wymagana sztywność tarczy = --- kN");
    EXPECT_EQ(changed[13].unit.substr(0, 11), " mm   iz = ");
    EXPECT_EQ(changed[8].text(), "Współrzędne skrajnych włókien:");
    // The window shows the user's decimal separator.
    model.properties.area = 734.25f;
    EXPECT_EQ(SectionWindowRows(model, ',')[0].text(), "Pole przekroju A = 7,34 cm2");
    EXPECT_EQ(SectionWindowRows(model)[0].text(), "Pole przekroju A = 7.34 cm2");
}

TEST(SectionStep, ZRowsNameThePrincipalRadii) {
    RecordingUserInterface ui;
    SectionModel model;
    ASSERT_EQ(steptest::RunAndTell(steptest::LippedZ(), ui, model), SectionStepStatus::Completed);
    const SectionWindowRow row = SectionWindowRows(model)[13];
    EXPECT_EQ(row.label, "Promienie bezwładności: iy ' = ");
    EXPECT_EQ(row.unit.substr(0, 12), " mm   iz' = ");
}
