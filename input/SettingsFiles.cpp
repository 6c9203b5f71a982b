#include "input/SettingsFiles.h"

#include <utility>

#include "input/SettingsFieldReader.h"
#include "platform/AtomicFile.h"
#include "platform/TextFile.h"

namespace {

// Settings files are a few hundred bytes; anything far larger is not one.
constexpr std::uintmax_t kMaxSettingsBytes = 64 * 1024;

std::string PathText(const std::filesystem::path& file) {
    const std::u8string name = file.u8string();
    return std::string(reinterpret_cast<const char*>(name.data()), name.size());
}

SettingsResult Failure(const SettingsFieldReader& reader) {
    SettingsResult result;
    result.ok = false;
    result.fileName = reader.fileName();
    result.lineNumber = reader.failedLine();
    result.expected = reader.expected();
    result.message = reader.message();
    return result;
}

SettingsResult FileFailure(const std::string& fileName, const std::string& error, const std::string& expected) {
    SettingsResult result;
    result.ok = false;
    result.fileName = fileName;
    result.expected = expected;
    result.message = Message{error, MessageIcon::Error, "Ordu: Uwaga!"};
    return result;
}

Real AsReal(double value) { return static_cast<Real>(value); }

// Reads `count` scaled values of the current line and divides them back.
template <typename Store>
bool ReadScaled(SettingsFieldReader& reader, int count, double scale, const char* const* names, Store store) {
    for (int i = 0; i < count; ++i) {
        double value = 0;
        if (!reader.real(value, names[i])) return false;
        store(i, AsReal(value / scale));
    }
    return true;
}

bool ReadKmSection(SettingsFieldReader& r, DesignInput& d) {
    if (!r.line(3) || !r.int16(d.firstPageNumber, "numer pierwszej strony") ||
        !r.int16In(d.allRadiiEqual, 0, 1, "znacznik jednakowych promieni"))
        return false;
    if (!r.line(4) || !r.int16In(d.reportLanguage, 0, 4, "kod języka raportu")) return false;
    if (!r.line(5) || !r.int16In(d.stressLimitMode, 1, 2, "warunek stateczności miejscowej (optBezp)")) return false;

    static const char* const kLine6[] = {"grubość ścianki ×100", "promień wewnętrzny ×10", "kąt odgięcia ×10"};
    if (!r.line(6)) return false;
    Real* line6[] = {&d.thickness, &d.innerRadius, &d.bendAngle};
    const double scales6[] = {100, 10, 10};
    for (int i = 0; i < 3; ++i) {
        double value = 0;
        if (!r.real(value, kLine6[i])) return false;
        *line6[i] = AsReal(value / scales6[i]);
    }
    static const char* const kLine7[] = {"wymiar h ×10", "wymiar b ×10", "wymiar c ×10", "wymiar D ×10",
                                         "wymiar E ×10", "wymiar F ×10", "wymiar G ×10"};
    Real* dims[] = {&d.dimH, &d.dimB, &d.dimC, &d.dimD, &d.dimE, &d.dimF, &d.dimG};
    if (!r.line(7) || !ReadScaled(r, 7, 10, kLine7, [&](int i, Real v) { *dims[i] = v; })) return false;
    static const char* const kLine8[] = {"promień r1 ×10", "promień r2 ×10", "promień r3 ×10", "promień r4 ×10",
                                         "promień r5 ×10"};
    if (!r.line(8) || !ReadScaled(r, 5, 10, kLine8, [&](int i, Real v) { d.radii[i + 1] = v; })) return false;
    // Any number is kept: a code outside the four offered shapes is refused
    // later, by the section step.
    std::int16_t shape = ShapeNumber(d.shapeCode);
    if (!r.line(9) || !r.int16(shape, "kod kształtu przekroju")) return false;
    d.shapeCode = ShapeOfNumber(shape);
    return true;
}

// Loads and mu go through the number parser: an empty or non-numeric value is
// the parser's notice and 0, not a damaged file.
bool ReadKmLoads(SettingsFieldReader& r, DesignInput& d, UserInterface& ui, const NumberLocale& locale) {
    for (int k = 1; k <= 3; ++k) {
        OneBased<Real, 6>* arrays[] = {&d.axialForce, &d.gravityLoad, &d.suctionLoad};
        for (int j = 0; j < 3; ++j) {
            if (!r.line(10 + 3 * (k - 1) + j)) return false;
            const Real value = ParseReal(r.wholeLine(), ui, locale);
            (*arrays[j])[2 * k - 1] = value;
            (*arrays[j])[2 * k] = value;
        }
    }
    if (!r.line(19)) return false;
    d.muY = ParseReal(r.wholeLine(), ui, locale);
    if (!r.line(20)) return false;
    d.muLT = ParseReal(r.wholeLine(), ui, locale);
    return true;
}

bool ReadKmMember(SettingsFieldReader& r, DesignInput& d) {
    if (!r.line(21) || !r.int16(d.elementLength, "długość elementu") || !r.int16(d.lengthSpare, "druga długość"))
        return false;
    if (!r.line(22) || !r.int16(d.formingK, "współczynnik technologii k")) return false;
    if (d.formingK != 5 && d.formingK != 7)
        return r.refuse("współczynnika technologii k równego 5 lub 7", std::to_string(d.formingK));
    if (!r.line(23) || !r.int16In(d.steelGrade, 1, 36, "numer stali")) return false;
    if (!r.line(24) || !r.int16In(d.signPicture, 0, 2, "numer znaku")) return false;
    if (!r.line(25) || !r.int16(d.showIntermediate, "znacznik wyników pośrednich") ||
        !r.int16(d.pokazSpare1, "druga wartość Pokaz") || !r.int16(d.pokazSpare2, "trzecia wartość Pokaz"))
        return false;
    std::int16_t code = 0;
    if (!r.line(26) || !r.int16In(code, 0, 11, "kod podparcia (0, 1, 10 lub 11)")) return false;
    if (code > 1 && code < 10) return r.refuse("kodu podparcia 0, 1, 10 lub 11", std::to_string(code));
    d.supportType = static_cast<std::int16_t>(code % 10);
    // The check of the support needs the support through the flange; the
    // window clears it whenever the web is chosen.
    d.checkSupport = code >= 10 && d.supportType == 0;
    return r.line(27) && r.int16In(d.bracingCount, 0, 3, "liczba stężeń") &&
           r.int16(d.bracingSpacing, "rozstaw stężeń");
}

bool ReadKmTail(SettingsFieldReader& r, DesignInput& d, KmCfgExtras& extras) {
    static const char* const kEccentricity[] = {"mimośród 1 ×10", "mimośród 2 ×10", "mimośród 3 ×10",
                                                "mimośród 4 ×10", "mimośród 5 ×10", "mimośród 6 ×10"};
    if (!r.line(28) || !ReadScaled(r, 6, 10, kEccentricity, [&](int i, Real v) { extras.eccentricities[i + 1] = v; }))
        return false;
    static const char* const kGravity[] = {"q_gr 1 ×100", "q_gr 2 ×100", "q_gr 3 ×100",
                                           "q_gr 4 ×100", "q_gr 5 ×100", "q_gr 6 ×100"};
    // Recomputed from the load lines; read only to check the file.
    if (!r.line(29) || !ReadScaled(r, 6, 100, kGravity, [](int, Real) {})) return false;
    static const char* const kZero[] = {"wartość PokazWyndod", "wartość usztywnienia półki", "wartość wąskiego pasa"};
    for (int line = 30; line <= 32; ++line) {
        double ignored = 0;
        if (!r.line(line) || !r.real(ignored, kZero[line - 30])) return false;
    }
    double value0 = 0, value1 = 0;
    if (!r.line(33) || !r.int16(d.flangeSupportCodes[0], "pierwszy kod Podp_pasa") ||
        !r.int16(d.flangeSupportCodes[1], "drugi kod Podp_pasa") || !r.real(value0, "pierwsza wartość Podp_pasa") ||
        !r.real(value1, "druga wartość Podp_pasa"))
        return false;
    d.flangeSupportValues = {AsReal(value0), AsReal(value1)};
    for (int i = 1; i <= 6; ++i) {
        SupportInput& s = d.supports[i];
        double width = 0, moment = 0, reaction = 0, fourth = 0, end = 0;
        if (!r.line(33 + i) || !r.int16(s.leadingCode, "kod podpory") || !r.real(width, "szerokość podpory s") ||
            !r.real(moment, "moment podporowy M_y,Ed") || !r.real(reaction, "reakcja F_Ed") ||
            !r.real(fourth, "czwarta wartość podpory") || !r.real(end, "odległość od końca c"))
            return false;
        s.SupportWidth = AsReal(width);
        s.SupportMoment = AsReal(moment);
        s.SupportReaction = AsReal(reaction);
        s.fourthValue = AsReal(fourth);
        s.EndDistance = AsReal(end);
    }
    return true;
}

SettingsResult ParseKm(const std::vector<std::string>& lines, DesignInput& design, UserInterface& ui,
                       const NumberLocale& locale, KmCfgExtras* extras, const std::string& name) {
    SettingsFieldReader reader(lines, name);
    DesignInput read = design;
    KmCfgExtras readExtras;
    if (reader.line(1)) read.header1 = reader.wholeLine();
    if (reader.line(2)) read.header2 = reader.wholeLine();
    if (!reader.failed() && ReadKmSection(reader, read) && ReadKmLoads(reader, read, ui, locale) &&
        ReadKmMember(reader, read) && ReadKmTail(reader, read, readExtras)) {
        design = std::move(read);
        if (extras) *extras = readExtras;
        SettingsResult ok;
        ok.fileName = name;
        return ok;
    }
    return Failure(reader);
}

SettingsResult ParseT2(const std::vector<std::string>& lines, DesignInput& design, const std::string& name) {
    SettingsFieldReader r(lines, name);
    DesignInput d = design;
    double thickness = 0, rib = 0, spacing = 0, width = 0, inertia = 0, slope = 0;
    const bool ok = r.line(1) && r.real(thickness, "grubość blachy (tbl)") && r.line(2) &&
                    r.real(rib, "wysokość fałdy (hbl)") && r.line(3) && r.real(spacing, "rozstaw płatwi (abl)") &&
                    r.line(4) && r.real(width, "szerokość połaci (broof)") && r.line(5) &&
                    r.int16In(d.fastenerPattern, 0, 1, "rozmieszczenie łączników (0 kazda, 1 co2)") && r.line(6) &&
                    r.int16In(d.purlinPosition, 0, 1, "położenie płatwi (0 skrajna, 1 pośrednia)") &&
                    r.int16(d.fastenerSpacing, "rozstaw łączników") && r.line(7) &&
                    r.int16(d.staticScheme, "schemat statyczny") && r.line(8) &&
                    r.real(inertia, "moment bezwładności blachy (Jeffbl)") && r.line(9) &&
                    r.int16(d.criticalSectionOptions[1], "opcja przek_kryt 1") &&
                    r.int16(d.criticalSectionOptions[2], "opcja przek_kryt 2") &&
                    r.int16(d.criticalSectionOptions[3], "opcja przek_kryt 3") &&
                    r.int16(d.criticalSectionOptions[4], "opcja przek_kryt 4") &&
                    r.int16(d.criticalSectionOptions[5], "opcja przek_kryt 5") &&
                    r.int16(d.criticalSectionOptions[6], "opcja przek_kryt 6") && r.line(10) &&
                    r.int16In(d.sheetCatalogue, 0, 3, "numer katalogu") && r.line(11) &&
                    r.real(slope, "pochylenie połaci (Alfa_polproc)");
    if (!ok) return Failure(r);
    if (d.staticScheme % 100 != 0 || d.staticScheme < 100 || d.staticScheme > 400) {
        r.line(7);
        r.refuse("schematu statycznego 100, 200, 300 lub 400", std::to_string(d.staticScheme));
        return Failure(r);
    }
    d.sheetThickness = AsReal(thickness);
    d.ribHeight = AsReal(rib);
    d.purlinSpacing = AsReal(spacing);
    d.roofWidth = AsReal(width);
    d.sheetInertia = AsReal(inertia);
    d.roofSlope = AsReal(slope);
    d.fastenerFactor = d.fastenerPattern == 0 ? 1.0f : 0.2f;
    design = std::move(d);
    SettingsResult result;
    result.fileName = name;
    return result;
}

}  // namespace

SettingsResult ParseKmCfgLines(const std::vector<std::string>& lines, DesignInput& design, UserInterface& ui,
                               const NumberLocale& locale, KmCfgExtras* extras) {
    return ParseKm(lines, design, ui, locale, extras, kKmCfgName);
}

SettingsResult ParseT2CfgLines(const std::vector<std::string>& lines, DesignInput& design) {
    return ParseT2(lines, design, kT2CfgName);
}

SettingsResult ReadKmCfg(const std::filesystem::path& file, DesignInput& design, UserInterface& ui,
                         const NumberLocale& locale, KmCfgExtras* extras) {
    const TextFileLines text = ReadCp1250Lines(file, kMaxSettingsBytes);
    if (!text.ok) return FileFailure(PathText(file), text.error, "plik ustawień Km.cfg");
    return ParseKm(text.lines, design, ui, locale, extras, PathText(file));
}

SettingsResult ReadT2Cfg(const std::filesystem::path& file, DesignInput& design) {
    const TextFileLines text = ReadCp1250Lines(file, kMaxSettingsBytes);
    if (!text.ok) return FileFailure(PathText(file), text.error, "plik ustawień T2.cfg");
    return ParseT2(text.lines, design, PathText(file));
}

SettingsResult WriteKmCfg(const std::filesystem::path& file, const DesignInput& design,
                          const LoadEccentricities* eccentricities) {
    const TextFileResult written = WriteCp1250LinesAtomic(file, FormatKmCfgLines(design, eccentricities));
    if (!written.ok) return FileFailure(PathText(file), written.error, "zapisu pliku");
    SettingsResult result;
    result.fileName = PathText(file);
    result.charactersReplaced = !written.lossless;
    return result;
}

SettingsResult WriteT2Cfg(const std::filesystem::path& file, const DesignInput& design) {
    const TextFileResult written = WriteCp1250LinesAtomic(file, FormatT2CfgLines(design));
    if (!written.ok) return FileFailure(PathText(file), written.error, "zapisu pliku");
    SettingsResult result;
    result.fileName = PathText(file);
    result.charactersReplaced = !written.lossless;
    return result;
}

SettingsResult WriteSettingsFiles(const std::filesystem::path& kmFile, const std::filesystem::path& t2File,
                                  const DesignInput& design, const LoadEccentricities* eccentricities) {
    bool lossless = true;
    const std::string km = EncodeCp1250Lines(FormatKmCfgLines(design, eccentricities), &lossless);
    const std::string t2 = EncodeCp1250Lines(FormatT2CfgLines(design));
    AtomicFileWrite kmWrite = AtomicFileWrite::Begin(kmFile);
    AtomicFileWrite t2Write = AtomicFileWrite::Begin(t2File);
    if (kmWrite.write(km)) kmWrite.finish();
    if (t2Write.write(t2)) t2Write.finish();
    if (kmWrite.ok() && t2Write.ok() && kmWrite.publish()) t2Write.publish();
    if (!kmWrite.ok()) return FileFailure(PathText(kmFile), kmWrite.error(), "zapisu pliku");
    if (!t2Write.ok()) return FileFailure(PathText(t2File), t2Write.error(), "zapisu pliku");
    SettingsResult result;
    result.fileName = PathText(kmFile);
    result.charactersReplaced = !lossless;
    return result;
}
