// End-to-end tests of ordu-batch: the built program runs on scratch folders
// seeded from the shipped data, as a user would run it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "BatchTesting.h"
#include "input/DesignInput.h"

using namespace batchtest;

namespace {

// Runs the built program on the folder with --folder alone, so every other option keeps its
// default; the BatchRun holds the exit code and the captured stdout and stderr.
BatchRun RunOn(const ProgramFolder& folder) { return RunBatch(folder, {"--folder", folder.path().string()}); }

// An empty part is always found, because find of an empty string returns 0; the support-window
// cases rely on this when they expect no particular output line.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A Windows bitmap that the report can take: "BM" and the 40-byte header.
bool IsBitmap(const fs::path& file) {
    const std::string bytes = ReadBytes(file);
    // The check needs more than 54 bytes: 14 bytes of file header plus the 40-byte info header.
    // Byte 14 is the low byte of the info header's little-endian size field, which is 40 for that
    // header.
    return bytes.size() > 54 && bytes.compare(0, 2, "BM") == 0 && bytes[14] == 40;
}

}  // namespace

// The shipped example from an empty folder: the folder is seeded, the design
// and the section values are printed, the bitmap and trace files are
// written, nothing is told on stderr and the settings files stay as shipped.
TEST(ordu_batch, shipped_example_prints_design_and_section_values) {
    ProgramFolder folder;
    // Empties the scratch folder so the run starts with no settings or data files and must seed
    // them from the shipped data itself.
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove(entry.path());

    const BatchRun run = RunOn(folder);
    EXPECT_EQ(run.exitCode, 0);
    // An empty stderr means no dialog, question or warning was told during the run.
    EXPECT_EQ(run.err, "");
    // Each line is matched whole, with its indent, column padding and newline. A change in column
    // width or number formatting, such as the grouping space in 4 941 or 12 000, fails the test.
    for (const char* line : {
             "  Kształt profilu                               Ceownik 4-gięty (kod 6)\n",
             "  Wysokość h                                    200.0 mm\n",
             "  Długość elementu L                            6000 mm\n",
             "  Schemat statyczny                             skrajne przęsło belki trzyprzęsłowej (kod 300)\n",
             "  1. schemat obc.                               q gr = 1.50 kN/m   q ss = 0.60 kN/m   N = 0.00 kN\n",
             "  Szerokość połaci dachu                        12 000 mm\n",
             "  Pole przekroju A = 7.30 cm2\n",
             "  Promienie bezwładności: iy  = 77.92 mm   iz = 25.42 mm\n",
             "  Sztywność tarczy S = 4 941 kN\n",
             "  Wymagana sztywność tarczy = 992 kN\n",
         })
        EXPECT_TRUE(Contains(run.out, line)) << line << run.out;
    // npos compares greater than any position, so a missing roof heading fails this order check.
    EXPECT_LT(run.out.find("Dach\n"), run.out.find("Właściwości przekroju\n"));

    // The section step writes its drawing as Kmrysrob.bmp in the program folder.
    EXPECT_TRUE(IsBitmap(folder.path() / "Kmrysrob.bmp"));
    // Only the presence of these trace files as regular files is checked, not their content.
    for (const char* trace : {"Geom1.cip", "Geom2.cip", "Sztypas.cip", "Geom_dod.kmi", "Rxry.cip", "Usztyw.kmi",
                              "Szeroko.kmi", "Opis.cip", "Geom.cip"})
        EXPECT_TRUE(fs::is_regular_file(folder.path() / trace)) << trace;
    // A plain run must leave both settings files byte for byte as the copies under kData.
    EXPECT_EQ(ReadBytes(folder.path() / "Km.cfg"), ReadBytes(kData / "Km.cfg"));
    EXPECT_EQ(ReadBytes(folder.path() / "T2.cfg"), ReadBytes(kData / "T2.cfg"));
}

// Errors before any design is read: exit code 2, a message saying what is
// wrong, and settings files left exactly as they were.
TEST(ordu_batch, setup_errors_stop_with_exit_code_2_and_leave_the_files) {
    // Each case derives its edit, arguments and expected stderr from the folder, because the
    // messages quote paths inside the scratch folder.
    struct Case {
        const char* name;
        std::function<void(const ProgramFolder&)> prepare;
        std::function<std::vector<std::string>(const ProgramFolder&)> arguments;
        std::function<std::string(const ProgramFolder&)> expectedErr;
    };
    // The arguments of a normal run on the folder itself, shared by the cases that damage a
    // settings file rather than the command line.
    auto plain = [](const ProgramFolder& f) { return std::vector<std::string>{"--folder", f.path().string()}; };
    const std::vector<Case> cases = {
        {"damaged Km.cfg", [](const ProgramFolder& f) { f.replaceLine("Km.cfg", 7, "2000   x700   200"); }, plain,
         [](const ProgramFolder& f) {
             // A non-number put into a row of Km.cfg is reported with the row, the value expected
             // there and the rest of the row from the bad field on.
             return "ordu-batch message, error, caption \"Ordu: Uwaga!\":\n    Plik „" +
                    (f.path() / "Km.cfg").string() +
                    "” jest uszkodzony.\n    Wiersz 7: oczekiwano liczby: wymiar b ×10.\n    Znaleziono: „x700   200”.\n";
         }},
        {"Km.cfg cut short", [](const ProgramFolder& f) { f.replaceLine("Km.cfg", 30, ""); }, plain,
         [](const ProgramFolder& f) {
             // Blanking a late row cuts the file short; only the damaged file is named.
             return "ordu-batch message, error, caption \"Ordu: Uwaga!\":\n    Plik „" +
                    (f.path() / "Km.cfg").string() + "” jest uszkodzony.\n";
         }},
        {"damaged T2.cfg", [](const ProgramFolder& f) { f.replaceLine("T2.cfg", 3, "abl"); }, plain,
         [](const ProgramFolder& f) {
             return "ordu-batch message, error, caption \"Ordu: Uwaga!\":\n    Plik „" +
                    (f.path() / "T2.cfg").string() + "” jest uszkodzony.\n";
         }},
        {"missing folder", [](const ProgramFolder&) {},
         [](const ProgramFolder& f) {
             // A folder that does not exist under the scratch folder, so the program folder's
             // contents play no part.
             return std::vector<std::string>{"--folder", (f.path() / "nie-ma").string()};
         },
         [](const ProgramFolder& f) {
             return "ordu-batch message, error, caption \"Ordu: Uwaga!\":\n    Folder programu nie istnieje:\n    " +
                    (f.path() / "nie-ma").string() + "\n";
         }},
        {"unknown language", [](const ProgramFolder&) {},
         [](const ProgramFolder& f) {
             // Option errors come from the argument parser in a different form, without a message
             // caption, before any file is read.
             return std::vector<std::string>{"--folder", f.path().string(), "--lang", "de"};
         },
         [](const ProgramFolder&) { return std::string("ordu-batch: option --lang takes pl or en, not \"de\"\n"); }},
        {"four load cases", [](const ProgramFolder&) {},
         [](const ProgramFolder& f) {
             // --cases accepts only 1, 2 or 3.
             return std::vector<std::string>{"--folder", f.path().string(), "--cases", "4"};
         },
         [](const ProgramFolder&) { return std::string("ordu-batch: option --cases takes 1, 2 or 3, not \"4\"\n"); }},
        {"unknown option", [](const ProgramFolder&) {},
         [](const ProgramFolder& f) {
             // Any argument the parser does not know is refused by name.
             return std::vector<std::string>{"--folder", f.path().string(), "--fast"};
         },
         [](const ProgramFolder&) { return std::string("ordu-batch: unknown argument \"--fast\"\n"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scratch folder for each case, so one case's damage cannot reach the next.
        ProgramFolder folder;
        c.prepare(folder);
        // The settings files are read after the case's damage. The check is therefore that the run
        // leaves them as the case left them, not as shipped.
        const std::string km = ReadBytes(folder.path() / "Km.cfg");
        const std::string t2 = ReadBytes(folder.path() / "T2.cfg");

        const BatchRun run = RunBatch(folder, c.arguments(folder));
        // Exit code 2 marks setup errors; the design checks in the next test stop with 1.
        EXPECT_EQ(run.exitCode, 2);
        const std::string expected = c.expectedErr(folder);
        // Only the start of stderr is compared, because main follows an argument error with a
        // blank line and the usage text.
        EXPECT_EQ(run.err.substr(0, expected.size()), expected) << run.err;
        // Without the general-data heading, nothing of the design was printed.
        EXPECT_FALSE(Contains(run.out, "Dane ogólne")) << run.out;
        EXPECT_EQ(ReadBytes(folder.path() / "Km.cfg"), km);
        EXPECT_EQ(ReadBytes(folder.path() / "T2.cfg"), t2);
        // No section bitmap means the section step never ran.
        EXPECT_FALSE(fs::exists(folder.path() / "Kmrysrob.bmp"));
    }
}

// A check of the design stops the run with exit code 1 and the exact
// message; the section step does not run.
TEST(ordu_batch, failed_design_checks_stop_with_exit_code_1_and_the_message) {
    struct Case {
        const char* name;
        std::function<void(DesignInput&)> edit;
        const char* expectedErr;
    };
    const std::vector<Case> cases = {
        {"lip too short for 5.2.a", [](DesignInput& d) { d.dimC = 10; },
         "ordu-batch message, error, caption \"UWAGA:\":\n    Przekroczony warunek 5.2.a\n"},
        {"negative gravity load", [](DesignInput& d) { d.gravityLoad[1] = d.gravityLoad[2] = -1.0f; },
         "ordu-batch message, error, caption \"UWAGA: Schemat 1\":\n"
         "    Obciążenie grawitacyjne nie może być ujemne!\n"},
        {"sheeting too soft",
         [](DesignInput& d) {
             // These four sheeting values together fail the stiffness check, which the shipped
             // example passes with 4 941 kN against the 992 kN required.
             d.roofWidth = 1000;
             d.sheetThickness = 0.66f;
             d.ribHeight = 160;
             d.purlinSpacing = 200;
         },
         "ordu-batch message, error, caption \"UWAGA\":\n    Za mała sztywnośc tarczy!\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        // The case's edit is applied to the folder's design before the run, so the program reads
        // the changed values from the folder.
        folder.changeDesign(c.edit);
        const BatchRun run = RunOn(folder);
        EXPECT_EQ(run.exitCode, 1);
        // stderr must hold exactly this one message, because the check stops the run before
        // anything else is told.
        EXPECT_EQ(run.err, c.expectedErr);
        // The section step never ran, so no drawing was written.
        EXPECT_FALSE(fs::exists(folder.path() / "Kmrysrob.bmp"));
    }
}

// Every shape runs the section step to its bitmap. The sigma section stored
// with a support through the flange is switched to the web, as the window's
// shape change does.
TEST(ordu_batch, every_shape_runs_the_section_step) {
    struct Case {
        const char* name;
        std::function<void(DesignInput&)> edit;
        std::vector<const char*> lines;
    };
    const std::vector<Case> cases = {
        {"lipped channel", [](DesignInput&) {}, {"  Usztywnienie c                                20.0 mm\n"}},
        {"channel with return lips",
         [](DesignInput& d) {
             // The channel with return lips needs its D dimension and bend angle set, and both are
             // printed back.
             d.shapeCode = ShapeCode::DoubleLipChannel;
             d.dimD = 25;
             d.bendAngle = 20;
         },
         {"  Wymiar D                                      25.0 mm\n",
          "  Kąt odgięcia α                                20.0°\n"}},
        {"sigma on its flange",
         [](DesignInput& d) {
             // supportType 0 with the support check on is the stored support through the flange.
             // The expected lines show the run switched it to the web and turned the support check
             // off.
             d.shapeCode = ShapeCode::Sigma;
             d.dimH = 300;
             d.dimD = 60;
             d.dimE = 100;
             d.dimF = 20;
             d.supportType = 0;
             d.checkSupport = true;
         },
         {"  Wymiar F                                      20.0 mm\n",
          "  Zamocowanie elementu                          Poprzez środnik\n",
          "  Sprawdź nośność na podporze                   nie\n"}},
        {"lipped Z",
         [](DesignInput& d) {
             // The Z section prints its lower flange as b2 and adds an iz' line among the radii.
             d.shapeCode = ShapeCode::LippedZ;
             d.dimD = 62;
             d.bendAngle = 15;
         },
         {"  Półka dolna b2                                62.0 mm\n", "   iz' = "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        folder.changeDesign(c.edit);
        const BatchRun run = RunOn(folder);
        // Each shape must finish with exit 0, no messages, the section properties and the drawing.
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        for (const char* line : c.lines) EXPECT_TRUE(Contains(run.out, line)) << line << run.out;
        EXPECT_TRUE(Contains(run.out, "Właściwości przekroju\n"));
        EXPECT_TRUE(IsBitmap(folder.path() / "Kmrysrob.bmp"));
    }
}

// The dialogs take their defaults: a question is answered OK and told on
// stderr, the user steel is taken as stored in Istal.txt.
TEST(ordu_batch, dialogs_take_their_defaults) {
    struct Case {
        const char* name;
        std::function<void(DesignInput&)> edit;
        const char* expectedErr;
        const char* expectedLine;
    };
    const std::vector<Case> cases = {
        {"uneven braces",
         [](DesignInput& d) {
             // One brace at 3500 mm on the 6000 mm element leaves bays of 3500 and 2500 mm. That
             // unequal spacing raises the confirmation question.
             d.bracingCount = 1;
             d.bracingSpacing = 3500;
         },
         "ordu-batch question (answered OK), warning, caption \"UWAGA:\":\n"
         "    Potwierdź nierównomierny rozstaw stężeń\n",
         "  Rozstaw stężeń                                3500 mm\n"},
        {"user steel", [](DesignInput& d) { d.steelGrade = 36; }, "",
         "  Granica plastyczności fyb                     450.0 N/mm2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        folder.changeDesign(c.edit);
        const BatchRun run = RunOn(folder);
        EXPECT_EQ(run.exitCode, 0);
        // The question is both answered OK and echoed on stderr. Taking the stored user steel
        // tells nothing, so that case expects an empty stderr.
        EXPECT_EQ(run.err, c.expectedErr);
        EXPECT_TRUE(Contains(run.out, c.expectedLine)) << run.out;
        EXPECT_TRUE(Contains(run.out, "Właściwości przekroju\n"));
    }
}

// Compute with every dialog confirmed: the checks of the example are printed
// with their ratios and marks, the summary file and the report pictures are
// written, and --json writes a document that says the run was not stopped.
TEST(ordu_batch, compute_prints_every_check_and_writes_the_json_document) {
    ProgramFolder folder;
    // The JSON document is written inside the scratch folder, so it is removed with it.
    const fs::path json = folder.path() / "wyniki.json";
    const BatchRun run = RunBatch(folder, {"--folder", folder.path().string(), "--json", json.string()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // Each check's heading names its load case and whether it is the span or the support check.
    // The leading newline keeps a longer heading from matching in the middle.
    const std::size_t span = run.out.find("\nSprawdzenie 1: schemat obc. 1, przęsło (s)\n");
    const std::size_t support = run.out.find("\nSprawdzenie 2: schemat obc. 1, podpora (e, podpora 2)\n");
    // ASSERT rather than EXPECT, because the substrings below need both positions.
    ASSERT_NE(span, std::string::npos) << run.out;
    ASSERT_NE(support, std::string::npos) << run.out;
    EXPECT_LT(run.out.find("Właściwości przekroju"), span);
    for (const std::size_t from : {span, support}) {
        // A check's block runs from its heading to the next blank line. If no blank line follows,
        // find returns npos and substr takes the rest of the output.
        const std::string check = run.out.substr(from, run.out.find("\n\n", from + 1) - from);
        // Both stress ratios must start with "0.", so each is below 1.
        EXPECT_TRUE(Contains(check, "  1. naprężenia w pasie przytrzymanym (10.3a) 0.")) << check;
        EXPECT_TRUE(Contains(check, "  2. naprężenia w pasie swobodnym (10.3b)     0.")) << check;
        EXPECT_TRUE(Contains(check, " < 1\n")) << check;
        EXPECT_TRUE(Contains(check, "  Przekrój efektywny")) << check;
    }
    // Compute writes the summary file Wyniki.txt and the pictures the report uses.
    EXPECT_TRUE(fs::is_regular_file(folder.path() / "Wyniki.txt"));
    for (const char* picture : {"Kmrob2.bmp", "Schukr.bmp", "OrduSily1.bmp"})
        EXPECT_TRUE(IsBitmap(folder.path() / picture)) << picture;

    const std::string document = ReadBytes(json);
    // rfind at position 0 tests only that the document begins with the section object.
    EXPECT_EQ(document.rfind("{\"section\":", 0), 0u) << document.substr(0, 80);
    // A null stop means the run was not stopped.
    EXPECT_TRUE(Contains(document, "\"stop\":null")) << document;
    EXPECT_TRUE(Contains(document, "\"mark\":\" < 1\"")) << document;
    // No temporary file may remain beside the document after the run.
    EXPECT_FALSE(fs::exists(json.string() + ".tmp"));
}

// The support check runs its windows confirmed unchanged. Stored support
// data that the window refuses cannot be corrected without the window: the
// run stops with the refusal, says so, and the JSON document names the stop.
// A stop before Compute leaves no JSON document from an earlier run behind.
TEST(ordu_batch, support_windows_and_stops_reach_the_exit_code_and_the_json_document) {
    // Returns an edit that sets supports through the flange with the given width, so each case can
    // choose its width.
    auto supportThroughFlange = [](Real width) { return [width](DesignInput& d) { SupportsThroughFlange(d, width); }; };
    struct Case {
        const char* name;
        std::function<void(DesignInput&)> edit;
        int exitCode;
        const char* expectedErr;
        const char* expectedOut;     // a line of the output, or ""
        const char* expectedInJson;  // nullptr: no document at all
    };
    const std::vector<Case> cases = {
        {"support data accepted", supportThroughFlange(50), 0, "", "  6. podpora: M/Mc,Rd + F/Rw,Rd               0.",
         "\"stop\":null"},
        {"support width refused", supportThroughFlange(5), 1,
         "ordu-batch message, error, caption \"Ordu: Uwaga!\":\n"
         "    Minimalna szerokość\n    podparcia to 10 mm\n"
         "ordu-batch: support B 1 (check 2): the stored support data were refused; correct them in the program "
         "and run again\n",
         "", "\"stop\":{\"text\":\"Minimalna szerokość\\r\\npodparcia to 10 mm\",\"caption\":\"Ordu: Uwaga!\"}"},
        {"stopped before Compute", [](DesignInput& d) { d.dimC = 10; }, 1,
         "ordu-batch message, error, caption \"UWAGA:\":\n    Przekroczony warunek 5.2.a\n", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        folder.changeDesign(c.edit);
        const fs::path json = folder.path() / "wyniki.json";
        // A stale document is planted first, so the run must either overwrite it or, when it stops
        // before Compute, leave none behind.
        std::ofstream(json) << "{\"stale\":true}";
        const BatchRun run = RunBatch(folder, {"--folder", folder.path().string(), "--json", json.string()});
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.err, c.expectedErr);
        // An empty expectedOut always matches, so the stop cases check no output line.
        EXPECT_TRUE(Contains(run.out, c.expectedOut)) << run.out;
        if (c.expectedInJson == nullptr) {
            // Stopped before Compute, the stale document must be gone, not just left unchanged.
            EXPECT_FALSE(fs::exists(json));
        } else {
            const std::string document = ReadBytes(json);
            EXPECT_TRUE(Contains(document, c.expectedInJson)) << document;
        }
    }
}

// The report: composed into the program folder and rendered by the print
// engine, as PDF into the file named or as metafiles page by page.
TEST(ordu_batch, report_is_written_as_pdf_or_metafiles) {
    struct Case {
        const char* name;
        std::function<std::vector<std::string>(const ProgramFolder&)> options;
        std::function<fs::path(const ProgramFolder&)> file;
        std::string magic;
    };
    const std::vector<Case> cases = {
        {"pdf",
         [](const ProgramFolder& f) {
             // --pdf names the output file; --emf takes no value and writes page metafiles into
             // the program folder.
             return std::vector<std::string>{"--pdf", (f.path() / "r.pdf").string()};
         },
         [](const ProgramFolder& f) { return f.path() / "r.pdf"; }, "%PDF"},
        {"metafiles", [](const ProgramFolder&) { return std::vector<std::string>{"--emf"}; },
         [](const ProgramFolder& f) { return f.path() / "$a1.emf"; }, std::string("\x01\0\0\0", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        std::vector<std::string> arguments{"--folder", folder.path().string()};
        const auto extra = c.options(folder);
        // The case's options are appended after --folder and the folder path.
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const BatchRun run = RunBatch(folder, arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        // The run prints the path of each written file on its own line.
        EXPECT_TRUE(Contains(run.out, c.file(folder).string() + "\n")) << run.out;
        // Compares the first bytes of the written file with the case's format signature.
        EXPECT_EQ(ReadBytes(c.file(folder)).substr(0, c.magic.size()), c.magic);
        // Both outputs are rendered from the report composed as KmE.wyd in the program folder.
        EXPECT_TRUE(fs::is_regular_file(folder.path() / "KmE.wyd"));
    }
}

// --lang and --cases hold for the run only: the settings files keep what
// they hold. Km.cfg keeps the loads of all three cases but not their count;
// loads of a case the run leaves out are named on stderr.
TEST(ordu_batch, run_options_hold_for_the_run_only) {
    auto secondCase = [](DesignInput& d) {
        // Each load case holds its loads in two slots: case 1 uses 1 and 2, case 2 uses 3 and 4.
        // This edit therefore gives case 2 its loads.
        for (int j : {3, 4}) {
            d.gravityLoad[j] = 1.2f;
            d.suctionLoad[j] = 0.9f;
        }
    };
    struct Case {
        const char* name;
        std::function<void(DesignInput&)> edit;
        std::vector<std::string> options;
        const char* expectedErr;
        const char* expectedOut;
        const char* absentOut;
    };
    // One load case gives two checks, span and support, so a missing check 3 means only case 1
    // ran. Case 2 adds checks 3 and 4. Without --cases the run picks the last case in Km.cfg that
    // holds a load and warns.
    const std::vector<Case> cases = {
        {"report in English",
         [](DesignInput&) {},
         {"--lang=en"},
         "",
         "  Język wyników                                 Angielski (kod 2)\n",
         "Sprawdzenie 3:"},
        {"two load cases",
         secondCase,
         {"--cases", "2"},
         "",
         "\nSprawdzenie 4: schemat obc. 2, podpora (e, podpora 2)\n",
         "Sprawdzenie 5:"},
        {"second case found without --cases",
         secondCase,
         {},
         "ordu-batch: warning: checking load cases 1..2: case 2 is the last one in Km.cfg that holds a load (--cases N "
         "chooses)\n",
         "\nSprawdzenie 4: schemat obc. 2, podpora (e, podpora 2)\n",
         "Sprawdzenie 5:"},
        {"second case left out",
         secondCase,
         {"--cases", "1"},
         "ordu-batch: warning: Km.cfg holds loads of load case 2, which this run does not check (--cases 2 checks it)\n",
         "\nSprawdzenie 2: ",
         "Sprawdzenie 3:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        folder.changeDesign(c.edit);
        // Km.cfg is read after the edit, so the check is that the run never stores --cases or
        // --lang back into it.
        const std::string km = ReadBytes(folder.path() / "Km.cfg");
        std::vector<std::string> arguments{"--folder", folder.path().string()};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const BatchRun run = RunBatch(folder, arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, c.expectedErr);
        EXPECT_TRUE(Contains(run.out, c.expectedOut)) << run.out;
        // The absent check number bounds how many load cases were checked.
        EXPECT_FALSE(Contains(run.out, c.absentOut)) << run.out;
        EXPECT_EQ(ReadBytes(folder.path() / "Km.cfg"), km);
    }
}

// --version and --help answer before anything is read (a missing folder does
// not matter), on standard output with exit code 0, and the version printed
// is the one the report's frame carries.
TEST(ordu_batch, help_and_version_answer_without_running) {
    ProgramFolder scratch;
    // The path is never created, so it only shows that the folder is not read.
    const std::string missing = (scratch.path() / "missing").string();

    // --version is found anywhere in the arguments and answered before parsing, so the missing
    // folder is never looked at.
    const BatchRun version = RunBatch(scratch, {"--folder", missing, "--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.err, "");
    ASSERT_EQ(version.out.rfind("ordu-batch ", 0), 0u) << version.out;
    // The number is what follows "ordu-batch " (11 characters) up to the final newline, hence the
    // length size - 12.
    const std::string number = version.out.substr(11, version.out.size() - 12);
    // The stored report of the golden channel run carries the version in its frame line after
    // "Ordu v.".
    const std::string frame = ReadBytes(fs::path(ORDU_GOLDEN_DIR) / "channel.wyd");
    EXPECT_TRUE(Contains(frame, "\nOrdu v." + number + "\r\n")) << number;

    // --help comes first here, and parsing still succeeds; help is answered before the folder is
    // used.
    const BatchRun help = RunBatch(scratch, {"--help", "--folder", missing});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.err, "");
    // The usage text goes to stdout and must list --version.
    EXPECT_EQ(help.out.rfind("usage: ordu-batch ", 0), 0u) << help.out;
    EXPECT_TRUE(Contains(help.out, "  --version ")) << help.out;
}
