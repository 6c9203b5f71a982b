// ordu-batch over many designs (--folders) and load tables (--load-table),
// held against single runs of the same designs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "BatchTesting.h"
#include "input/DesignInput.h"

using namespace batchtest;

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator)) fields.push_back(field);
    if (!line.empty() && line.back() == separator) fields.emplace_back();
    return fields;
}

// The designs of the four shapes as the golden runs set them up.
void ChannelDesign(DesignInput&) {}
void ReturnLipsDesign(DesignInput& d) {
    d.shapeCode = ShapeCode::DoubleLipChannel;
    d.dimD = 25;
    d.bendAngle = 20;
}
void SigmaDesign(DesignInput& d) {
    d.shapeCode = ShapeCode::Sigma;
    d.dimH = 300, d.dimD = 60, d.dimE = 100, d.dimF = 20;
    d.staticScheme = SchemeTwoSpan;
}
void ZDesign(DesignInput& d) {
    d.shapeCode = ShapeCode::LippedZ;
    d.dimD = 62;
    d.staticScheme = SchemeSimple;
    d.suctionLoad[1] = d.suctionLoad[2] = 1.1f;
}

// The six ratios of check u in a results document: the value, or nothing
// where the report prints none.
std::vector<std::optional<double>> Ratios(const std::string& json, int u) {
    const std::string key = "{\"u\":" + std::to_string(u) + ",";
    const std::size_t check = json.find(key);
    EXPECT_NE(check, std::string::npos) << key;
    const std::size_t start = json.find("\"ratios\":[", check) + 10;
    const std::string list = json.substr(start, json.find(']', start) - start);
    std::vector<std::optional<double>> ratios;
    static const std::regex entry(R"(null|\{"value":([-0-9.eE+]+|null),"mark":"[^"]*"\})");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), entry); it != std::sregex_iterator(); ++it)
        ratios.push_back((*it)[1].matched && (*it)[1] != "null" ? std::optional<double>(std::stod((*it)[1]))
                                                                : std::nullopt);
    EXPECT_EQ(ratios.size(), 6u) << list;
    return ratios;
}

}  // namespace

// Each folder runs as --folder --json would (the same document), the lines
// keep the list's order, a stopped design stops none of the others and sets
// the exit code, and no trace file or picture is written without a report.
TEST(ordu_batch_folders, runs_every_folder_like_a_single_run) {
    const std::vector<std::pair<const char*, void (*)(DesignInput&)>> designs = {
        {"channel", ChannelDesign},
        {"return-lips", ReturnLipsDesign},
        {"sigma", SigmaDesign},
        {"z", ZDesign},
        {"refused", [](DesignInput& d) { d.dimC = 60; }},  // lip too long for its flange
    };
    std::vector<std::unique_ptr<ProgramFolder>> folders;
    ProgramFolder listFolder;
    std::string list = "# the designs of this test\n\n";
    for (const auto& [name, edit] : designs) {
        folders.push_back(std::make_unique<ProgramFolder>());
        folders.back()->changeDesign(edit);
        list += folders.back()->path().string() + "\r\n";
    }
    std::ofstream(listFolder.path() / "list.txt", std::ios::binary) << list;

    const BatchRun run = RunBatch(listFolder, {"--folders", (listFolder.path() / "list.txt").string()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), designs.size()) << run.out;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        SCOPED_TRACE(designs[i].first);
        const fs::path& folder = folders[i]->path();
        const std::vector<std::string> fields = Split(lines[i], '\t');
        ASSERT_GE(fields.size(), 3u) << lines[i];
        EXPECT_EQ(fields[0], folder.string());
        EXPECT_FALSE(fs::exists(folder / "Iteracje.cip"));
        EXPECT_FALSE(fs::exists(folder / "Geom1.cip"));
        EXPECT_FALSE(fs::exists(folder / "Kmrysrob.bmp"));
        if (std::string(designs[i].first) == "refused") {
            EXPECT_EQ(fields[1], "stop");
            EXPECT_EQ(fields[2], "Przekroczony warunek 5.2.a");
            EXPECT_TRUE(Contains(run.err, folder.string() + ":\n")) << run.err;
            EXPECT_FALSE(fs::exists(folder / "results.json"));
            continue;
        }
        ASSERT_EQ(fields.size(), 4u) << lines[i];
        EXPECT_EQ(fields[1], "pass");
        EXPECT_LT(std::stod(fields[2]), 1.0);
        EXPECT_TRUE(std::regex_match(fields[3], std::regex("u[1-6] (10\\.3a|10\\.3b|interaction|free flange|6\\.28c)")))
            << fields[3];
        EXPECT_TRUE(fs::is_regular_file(folder / "Wyniki.txt"));

        // The same folder run alone gives the same document.
        const std::string many = ReadBytes(folder / "results.json");
        const BatchRun alone =
            RunBatch(*folders[i], {"--folder", folder.string(), "--json", (folder / "alone.json").string()});
        EXPECT_EQ(alone.exitCode, 0);
        EXPECT_EQ(ReadBytes(folder / "alone.json"), many);
    }
}

// For a channel, a sigma and a Z: the table's gravity or uplift load, run
// alone at 0.99 of it, passes every printed ratio, and at 1.02 of it the
// check the table names fails. The CSV file and the PDF are written.
TEST(ordu_batch_load_table, loads_pass_below_and_fail_above_in_single_runs) {
    ProgramFolder folder;
    const fs::path sections = folder.path() / "sections.csv";
    std::ofstream(sections, std::ios::binary) << "name,shape,t,r,h,b,c,D,E,F,G,angle\n"
                                                 "C180-1.5,6,1.5,3,180,65,18,,,,,\n"
                                                 "S250-2,8,2,3,250,70,19,50,85,17,,\n"
                                                 "Z200-2,10,2,3,200,70,20,62,,,,\n";
    const fs::path csv = folder.path() / "table.csv";
    const fs::path pdf = folder.path() / "table.pdf";
    const BatchRun run = RunBatch(folder, {"--folder", folder.path().string(), "--load-table", sections.string(),
                                           "--spans", "5000:7000:1000", "--out", csv.string(), "--pdf", pdf.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadBytes(pdf).rfind("%PDF", 0), 0u);
    const std::vector<std::string> rows = Lines(ReadBytes(csv));
    ASSERT_EQ(rows.size(), 1u + 3 * 3);
    EXPECT_EQ(rows[0], "section,span_mm,q_gravity_kN_m,governing_gravity,q_uplift_kN_m,governing_uplift,q_L200_kN_m");

    struct Entry {
        int row;
        void (*section)(DesignInput&);
        bool gravity;
    };
    const Entry entries[] = {
        {2,
         [](DesignInput& d) {
             d.shapeCode = ShapeCode::LippedChannel, d.thickness = 1.5f, d.dimH = 180, d.dimB = 65, d.dimC = 18;
         },
         true},
        {4,
         [](DesignInput& d) {
             d.shapeCode = ShapeCode::Sigma, d.thickness = 2, d.dimH = 250, d.dimB = 70, d.dimC = 19, d.dimD = 50,
             d.dimE = 85, d.dimF = 17;
         },
         false},
        {9,
         [](DesignInput& d) {
             d.shapeCode = ShapeCode::LippedZ, d.thickness = 2, d.dimH = 200, d.dimB = 70, d.dimC = 20, d.dimD = 62;
         },
         true},
    };
    for (const Entry& e : entries) {
        const std::vector<std::string> f = Split(rows[static_cast<std::size_t>(e.row)], ',');
        SCOPED_TRACE(rows[static_cast<std::size_t>(e.row)]);
        ASSERT_EQ(f.size(), 7u);
        const double load = std::stod(e.gravity ? f[2] : f[4]);
        const std::string governing = e.gravity ? f[3] : f[5];
        const int u = governing[1] - '0';
        const std::map<std::string, int> ratioOf = {
            {"10.3a", 0}, {"10.3b", 1}, {"interaction", 3}, {"free flange", 4}, {"6.28c", 5}};
        ASSERT_TRUE(ratioOf.count(governing.substr(3))) << governing;
        const int ratio = ratioOf.at(governing.substr(3));
        for (const double factor : {0.99, 1.02}) {
            SCOPED_TRACE(factor);
            ProgramFolder single;
            single.changeDesign([&](DesignInput& d) {
                e.section(d);
                d.elementLength = static_cast<std::int16_t>(std::stoi(f[1]));
                for (int j = 1; j <= 6; ++j) d.axialForce[j] = d.gravityLoad[j] = d.suctionLoad[j] = 0;
                for (int j : {1, 2}) (e.gravity ? d.gravityLoad : d.suctionLoad)[j] = static_cast<Real>(load * factor);
            });
            const fs::path json = single.path() / "results.json";
            const BatchRun alone = RunBatch(single, {"--folder", single.path().string(), "--json", json.string()});
            ASSERT_EQ(alone.exitCode, 0) << alone.err;
            const std::string document = ReadBytes(json);
            for (int check = 1; check <= 2; ++check) {
                const auto ratios = Ratios(document, check);
                for (std::size_t i : {0u, 1u, 3u, 4u, 5u}) {
                    if (!ratios[i]) continue;
                    const double use = *ratios[i] / (i == 5 ? 1.25 : 1.0);
                    if (factor < 1) {
                        EXPECT_LE(use, 1.0) << "check " << check << " ratio " << i + 1;
                    } else if (check == u && static_cast<int>(i) == ratio) {
                        EXPECT_GT(use, 1.0);
                    }
                }
            }
        }
    }
}

// What the two modes refuse on the command line.
TEST(ordu_batch_load_table, refused_command_lines) {
    ProgramFolder folder;
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--folders", "list.txt", "--json", "x.json"}, "--json cannot be given with it"},
        {{"--folders", "list.txt", "--folder", "."}, "--folder cannot be given with it"},
        {{"--load-table", "s.csv"}, "option --load-table needs --spans FROM:TO:STEP"},
        {{"--load-table", "s.csv", "--spans", "9000:3000:250"}, "option --spans takes FROM:TO:STEP"},
        {{"--spans", "3000:9000:250"}, "options --spans and --out belong to --load-table"},
        {{"--pdf"}, "option --pdf needs a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const BatchRun run = RunBatch(folder, c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(Contains(run.err, c.error)) << run.err;
    }
    const BatchRun missing = RunBatch(folder, {"--folder", folder.path().string(), "--load-table",
                                               (folder.path() / "none.csv").string(), "--spans", "3000:4000:500"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(Contains(missing.err, "Nie znaleziono pliku") && Contains(missing.err, "none.csv")) << missing.err;
}
