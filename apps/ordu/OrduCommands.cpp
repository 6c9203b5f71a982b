#include "OrduCommands.h"

#include "checks/LoadTable.h"
#include "checks/Schemes.h"
#include "input/AcceptChecks.h"
#include "input/ComputeRequest.h"
#include "input/ReportTexts.h"
#include "input/Steel.h"
#include "input/UserInterface.h"
#include "input/window/HeadersDialog.h"
#include "report/window/LoadTableWindow.h"
#include "report/window/ReportPictures.h"
#include "report/window/ResultsWindow.h"
#include "section/window/SectionWindow.h"

namespace {

constexpr const char* kCaption = "Ordu: Uwaga!";

bool OpenSection(QWidget* parent, OrduChain& chain, const MainWindowSession& session, const DesignInput& design,
                 UserInterface& ui) {
    SectionTrace trace;
    const Step step = RunSectionStep(design, ui, chain.section, &trace);
    TellStop(ui, step);
    for (const auto& error : WriteSectionTraceFiles(trace, session.workingFolder, session.programFolder))
        ui.showMessage({error, MessageIcon::Warning, kCaption});
    if (!step.ok()) return false;
    return ShowSectionWindow(parent, chain.section, ui, session.workingFolder);
}

ComputeAnswer Compute(QWidget* parent, OrduChain& chain, const MainWindowSession& session, MainWindowTexts& texts,
                      DesignInput& design, UserInterface& ui) {
    ComputeEnvironment env;
    env.programFolder = session.programFolder;
    env.workingFolder = session.workingFolder;
    env.locale = session.locale;
    env.reportText = [&tables = session.reportTexts](int line) { return tables.reportLine(line); };
    ComputeAnswer answer;
    const ComputeOutcome outcome = RunComputeCommand(
        design, chain.section, [&] { return ReadComputeRequest(texts, design, session.locale, ui); }, env, ui,
        *chain.record);
    TellComputeOutcome(ui, outcome);
    for (const auto& error : outcome.fileErrors) ui.showMessage({error, MessageIcon::Warning, kCaption});
    if (!outcome.run.ok()) return answer;

    const LoadEccentricities eccentricities = LoadEccentricitiesOf(chain.record->results);
    answer.eccentricities = eccentricities;
    // A picture that could not be written was told; the report still opens.
    SaveReportPictures(design, session.programFolder, session.workingFolder, ui,
                       session.reportTexts.reportLine(ReportText::GravitySubscript));
    ResultsContext context{design,
                           chain.section,
                           chain.record->results,
                           chain.record->supports,
                           session.reportTexts,
                           ui,
                           session.programFolder,
                           session.workingFolder,
                           {},
                           {},
                           {},
                           {},
                           {}};
    context.editHeaders = [&ui, locale = session.locale](QWidget* owner, DesignInput& input) {
        RunHeadersDialog(owner, input, ui, locale);
    };
    context.eccentricities = &eccentricities;
    answer.endProgram = ShowResultsWindow(parent, context) == ResultsWindowOutcome::ExitProgram;
    return answer;
}

// The load table of the design as the boxes hold it: they are read into a
// copy as Accept reads them, quietly, since the table puts its own sections
// in place of the window's (whose refusal must not stop it).
void OpenLoadTable(QWidget* parent, const MainWindowSession& session, MainWindowTexts texts, DesignInput design) {
    InputEnvironment env;
    env.locale = session.locale;
    env.userSteelFile = session.programFolder / kUserSteelFileName;
    ConfirmingTableUser quiet;
    if (RefreshInput(texts, design, session.locale, quiet).ok()) (void)AcceptInput(texts, design, env, quiet);
    LoadTableWindow window(parent, design, env, session.programFolder / kTypicalSectionsFile);
    window.exec();
}

}  // namespace

MainWindowCommands MakeOrduCommands(OrduChain& chain, const MainWindowSession& session) {
    MainWindowCommands commands;
    commands.openSection = [&chain, &session](QWidget* parent, DesignInput& design, UserInterface& ui) {
        return OpenSection(parent, chain, session, design, ui);
    };
    commands.compute = [&chain, &session](QWidget* parent, MainWindowTexts& texts, DesignInput& design,
                                          UserInterface& ui) {
        return Compute(parent, chain, session, texts, design, ui);
    };
    commands.loadTable = [&session](QWidget* parent, const MainWindowTexts& texts, const DesignInput& design,
                                    UserInterface&) { OpenLoadTable(parent, session, texts, design); };
    return commands;
}
