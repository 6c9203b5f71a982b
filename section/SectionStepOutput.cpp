// What the section step hands on: the rows of the section window, the
// confirmation, and the trace files.
#include <cmath>
#include <string_view>

#include "input/DesignInput.h"
#include "input/NumberText.h"
#include "input/UserInterface.h"
#include "platform/TextFile.h"
#include "section/SectionStep.h"

namespace {

// A value that the formulas could not give (a zero rib height, a zero span)
// is shown as such rather than as a misleading number.
std::string ShownValue(Real value, std::string_view pattern, char separator) {
    if (!std::isfinite(value)) return "---";
    return FormatPattern(value, pattern, separator);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void WriteOrCollect(const std::filesystem::path& file, const std::vector<std::string>& lines,
                    std::vector<std::string>& errors) {
    const TextFileResult r = WriteCp1250LinesAtomic(file, lines);
    if (!r.ok) errors.push_back(r.error);
}

// "Opis.cip": kind and the five integer attributes of every wall.
std::vector<std::string> WallAttributeLines(const SectionOutline& outline) {
    std::vector<std::string> lines;
    for (int w = 1; w <= outline.wallCount; ++w) {
        const OutlineWall& wall = outline.walls[w];
        std::string line;
        for (int v : {static_cast<int>(wall.kind), int(wall.stiffenerRole), int(wall.plateElement),
                      int(wall.stiffenedElement), int(wall.elementClass), int(wall.traceCode)})
            line += "    " + FormatDot(Real(v), "###0");
        lines.push_back(line);
    }
    return lines;
}

// "Geom.cip": the five reals of every wall, centroidal axes.
std::vector<std::string> WallGeometryLines(const SectionOutline& outline) {
    std::vector<std::string> lines;
    for (int w = 1; w <= outline.wallCount; ++w) {
        std::string line;
        for (int k = 1; k <= 5; ++k) line += "    " + FormatDot(outline.walls[w].value[k], "###0.0000");
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::vector<SectionWindowRow> SectionWindowRows(const SectionModel& model, char separator) {
    const SectionProperties& p = model.properties;
    const auto Shown = [separator](Real value, std::string_view pattern) {
        return ShownValue(value, pattern, separator);
    };
    const bool z = model.shapeCode == ShapeCode::LippedZ;
    std::vector<SectionWindowRow> rows = {
        {"lblA", "Pole przekroju A =", Shown(p.area / 100, "### ##0.00"), " cm2"},
        {"lblJx", "Moment bezwładności Iy =", Shown(p.Ix / 10000, "### ### ##0.000"), " cm4"},
        {"lblJy", "Iz =", Shown(p.Iy / 10000, "### ### ##0.000"), " cm4"},
        {"lblJxy", "Moment biegunowy Iyz =", Shown(p.Ixy / 10000, "### ### ##0.000"), " cm4"},
        {"lblxssp", "Środek ścinania   y  = ", Shown(p.shearCentreX, "# ##0.00"), " mm"},
        {"lblyssp", "z  =", Shown(p.shearCentreY, "# ##0.00"), " mm"},
        {"lblIw", "Wycinkowy moment bezwładności Iw =", Shown(p.Iw / 1000000, "## ### ##0.00"), " cm6"},
        {"lblIs", "Moment bezwładności na skręcanie swobodne IT =", Shown(p.IT / 10000, "### ##0.000"), " cm4"},
        {"Label3", "Współrzędne skrajnych włókien:", "", ""},
        {"Label2(0)", "ymin = ", Shown(p.outerBox.xMin, "###0.0"), " mm"},
        {"Label2(1)", "ymax = ", Shown(p.outerBox.xMax, "###0.0"), " mm"},
        {"Label2(2)", "zmin = ", Shown(p.outerBox.yMin, "###0.0"), " mm"},
        {"Label2(3)", "zmax = ", Shown(p.outerBox.yMax, "###0.0"), " mm"},
        {"lblixy", std::string("Promienie bezwładności: iy ") + (z ? "' = " : " = "), Shown(p.ix, "###0.00"),
         std::string(z ? " mm   iz' = " : " mm   iz = ") + Shown(p.iy, "###0.00") + " mm"},
        {"lblfya", "Średnia granica plastyczności fya = ", Shown(p.fya, "###0.0"), " N/mm2"},
        {"lblWynik", "Sztywność tarczy S = ", Shown(model.sheetShearStiffness, "## ### ##0"), " kN"},
        {"lblMinsztyw", "Wymagana sztywność tarczy = ", Shown(model.requiredShearStiffness, "## ### ##0"), " kN"},
    };
    return rows;
}

Step ConfirmSection(const SectionModel& model, const std::filesystem::path& workingFolder,
                    std::vector<std::string>* writeErrors) {
    std::vector<std::string> errors;
    WriteOrCollect(workingFolder / "Opis.cip", WallAttributeLines(model.outline), errors);
    WriteOrCollect(workingFolder / "Geom.cip", WallGeometryLines(model.outline), errors);
    if (writeErrors) *writeErrors = errors;
    return CheckSheetingStiffness(model);
}

Step CheckSheetingStiffness(const SectionModel& model) {
    const Real S = model.sheetShearStiffness;
    const Real required = model.requiredShearStiffness;
    // Written so that a value the formulas could not give (NaN, infinity)
    // never passes as stiff enough.
    const bool stiffEnough = model.isComplete() && std::isfinite(S) && std::isfinite(required) && required < S;
    if (!stiffEnough) return Stop{{kSheetingTooSoft, MessageIcon::Error, "UWAGA"}};
    return Done{};
}

std::vector<std::string> WriteSectionTraceFiles(const SectionTrace& trace, const std::filesystem::path& workingFolder,
                                                const std::filesystem::path& programFolder) {
    std::vector<std::string> errors;
    WriteOrCollect(workingFolder / "Geom1.cip", SplitLines(trace.geom1), errors);
    WriteOrCollect(workingFolder / "Geom2.cip", SplitLines(trace.geom2), errors);
    WriteOrCollect(programFolder / "Sztypas.cip", SplitLines(trace.sztypas), errors);
    WriteOrCollect(workingFolder / "Geom_dod.kmi", SplitLines(trace.geomDod), errors);
    WriteOrCollect(workingFolder / "Rxry.cip", SplitLines(trace.rxry), errors);
    WriteOrCollect(workingFolder / "Usztyw.kmi", SplitLines(trace.usztyw), errors);
    WriteOrCollect(workingFolder / "Szeroko.kmi", SplitLines(trace.szeroko), errors);
    return errors;
}
