// Whole runs held against stored outputs: for one design of each shape (and
// one run stopped in a support window) the printed text, the messages, the
// JSON document, the summary file and the composed report page description
// must stay byte for byte what they were when the outputs were stored.
// ORDU_UPDATE_GOLDEN=1 stores the outputs of the present build instead (for
// a change that is meant to alter them; the diff then shows what changed).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "BatchTesting.h"
#include "input/DesignInput.h"

using namespace batchtest;

namespace {

const fs::path kGolden(ORDU_GOLDEN_DIR);

// The folder's path differs from run to run; the stored outputs name it so.
std::string WithoutFolder(std::string text, const fs::path& folder) {
    const std::string path = folder.string();
    for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path, at))
        text.replace(at, path.size(), "<folder>");
    return text;
}

// The report's header prints the moment of composition.
std::string WithoutClock(const std::string& text) {
    static const std::regex clock("[0-9]{2}/[0-9]{2}/[0-9]{2}  [0-9]{2}:[0-9]{2}");
    return std::regex_replace(text, clock, "<dd/mm/yy  hh:mm>");
}

void Compare(const fs::path& golden, const std::string& actual) {
    if (std::getenv("ORDU_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(golden, std::ios::binary) << actual;
        return;
    }
    ASSERT_TRUE(fs::is_regular_file(golden)) << golden;
    EXPECT_TRUE(ReadBytes(golden) == actual) << "differs from " << golden << ":\n" << actual.substr(0, 4000);
}

struct GoldenCase {
    const char* name;
    std::function<void(DesignInput&)> edit;
    std::vector<std::string> options;
};

const std::vector<GoldenCase>& Cases() {
    static const std::vector<GoldenCase> cases = {
        {"channel",
         [](DesignInput& d) {
             d.gravityLoad[3] = d.gravityLoad[4] = 1.2f;
             d.suctionLoad[3] = d.suctionLoad[4] = 0.9f;
             d.axialForce[3] = d.axialForce[4] = -12;
             d.gravityLoad[5] = d.gravityLoad[6] = 0.3f;
             d.suctionLoad[5] = d.suctionLoad[6] = 1.4f;
             SupportsThroughFlange(d, 50);
         },
         {"--cases", "3"}},
        {"return-lips-channel",
         [](DesignInput& d) {
             d.shapeCode = ShapeCode::DoubleLipChannel;
             d.dimD = 25;
             d.bendAngle = 20;
             d.axialForce[1] = d.axialForce[2] = 8;
             d.bracingCount = 1;
             d.bracingSpacing = 3000;
         },
         {"--lang", "en"}},
        {"sigma",
         [](DesignInput& d) {
             d.shapeCode = ShapeCode::Sigma;
             d.dimH = 300;
             d.dimD = 60;
             d.dimE = 100;
             d.dimF = 20;
             d.staticScheme = SchemeTwoSpan;
             d.gravityLoad[3] = d.gravityLoad[4] = 2.0f;
             d.axialForce[3] = d.axialForce[4] = -20;
         },
         {"--cases", "2"}},
        {"lipped-z",
         [](DesignInput& d) {
             d.shapeCode = ShapeCode::LippedZ;
             d.dimD = 62;
             d.bendAngle = 15;
             d.staticScheme = SchemeSimple;
             d.suctionLoad[1] = d.suctionLoad[2] = 1.1f;
         },
         {"--lang", "en"}},
        {"support-refused", [](DesignInput& d) { SupportsThroughFlange(d, 5); }, {}},
    };
    return cases;
}

}  // namespace

TEST(ordu_batch_golden, runs_give_the_stored_outputs) {
    for (const GoldenCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        folder.changeDesign(c.edit);
        const fs::path json = folder.path() / "results.json";
        std::vector<std::string> arguments{"--folder", folder.path().string(),
                                           "--json",   json.string(),
                                           "--pdf",    (folder.path() / "report.pdf").string()};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const BatchRun run = RunBatch(folder, arguments);

        const fs::path stem = kGolden / c.name;
        Compare(stem.string() + ".exit", std::to_string(run.exitCode) + "\n");
        Compare(stem.string() + ".out", WithoutFolder(run.out, folder.path()));
        Compare(stem.string() + ".err", WithoutFolder(run.err, folder.path()));
        Compare(stem.string() + ".json", WithoutFolder(ReadBytes(json), folder.path()));
        Compare(stem.string() + ".wyniki.txt", ReadBytes(folder.path() / "Wyniki.txt"));
        Compare(stem.string() + ".wyd",
                WithoutClock(WithoutFolder(ReadBytes(folder.path() / "KmE.wyd"), folder.path())));
    }
}
