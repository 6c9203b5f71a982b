/*
 * Turns a DesignInput into the text lines of two settings files: FormatKmCfgLines yields the
 * section, load, material and support lines, and FormatT2CfgLines yields the sheeting lines. Each
 * line is built from integers, scaled reals and dot patterns, mostly through ZoneLine, where the
 * first value is glued and later values are zoned, usually followed by a trailing label. The order
 * of the push_back calls is the file layout, so moving or dropping one line shifts every line
 * after it for whatever reads the file back.
 */
#include <string>

#include "input/SettingsFieldReader.h"
#include "input/SettingsFiles.h"

namespace {

std::string Num(long long value) { return FormatNum(static_cast<Real>(value)); }

// int(x·S) written with a pattern.
std::string Scaled(Real value, int scale, std::string_view pattern) {
    // For example, thickness 1.5 with scale 100 becomes 150 before the pattern is applied, and a
    // radius of 2.5 with scale 10 becomes 25.
    return FormatDot(static_cast<Real>(ScaledInteger(value, scale)), pattern);
}

// Writes the values in order, the first glued and each later one zoned, then zones the label after
// them; an empty list leaves only the label.
std::string NumZone(std::initializer_list<long long> values, std::string_view label) {
    ZoneLine line;
    bool first = true;
    for (long long v : values) {
        if (first) line.glue(Num(v));
        else line.zone(Num(v));
        first = false;
    }
    line.zone(label);
    return line.text();
}

// A header as one line the reader takes back whole.
std::string HeaderLine(std::string_view header) {
    std::string line;
    // Control characters other than tab become blanks, so a line break inside a header cannot
    // split it into two file lines and shift every line after it.
    for (char c : header) line += static_cast<unsigned char>(c) < 0x20 && c != '\t' ? ' ' : c;
    std::size_t cut = SettingsFieldReader::kMaxLineLength;
    // Over the reader's limit, the cut moves back while it falls on a UTF-8 continuation byte
    // (10xxxxxx), so the character that straddles the limit is dropped whole rather than split.
    if (line.size() <= cut) return line;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    line.resize(cut);
    return line;
}

}  // namespace

// Eccentricities may be null; the e line then holds six zeros.
std::vector<std::string> FormatKmCfgLines(const DesignInput& d, const LoadEccentricities* eccentricities) {
    std::vector<std::string> lines;
    lines.reserve(kKmCfgLineCount);
    lines.push_back(HeaderLine(d.header1));
    lines.push_back(HeaderLine(d.header2));
    lines.push_back(ZoneLine().glue(Num(d.firstPageNumber)).zone(Num(d.allRadiiEqual)).text());
    lines.push_back(NumZone({d.reportLanguage}, "0=PL 1=P2 2=GB 3=FR 4=DE"));
    lines.push_back(NumZone({d.stressLimitMode}, "optBezp"));
    // Thickness is scaled by 100, inner radius and bend angle by 10, and the three results are
    // joined with only the blanks their own patterns lead with.
    lines.push_back(Scaled(d.thickness, 100, "####0") + Scaled(d.innerRadius, 10, "   ####0") +
                    Scaled(d.bendAngle, 10, "   #####0"));
    std::string dims = Scaled(d.dimH, 10, "#####0");
    for (Real v : {d.dimB, d.dimC, d.dimD, d.dimE, d.dimF, d.dimG}) dims += Scaled(v, 10, "   #####0");
    lines.push_back(dims);
    std::string radii;
    // Radii are read from indices 1..5, each followed by four blanks, so index 0 is never written.
    for (int i = 1; i <= 5; ++i) radii += Scaled(d.radii[i], 10, "####0") + "    ";
    lines.push_back(radii + "promienie");
    lines.push_back(Num(ShapeNumber(d.shapeCode)));
    // Only the odd entries 1, 3 and 5 of the three load arrays are written here, grouped by k:
    // axial, gravity and suction for k = 1, then the same for k = 2 and k = 3.
    for (int k = 1; k <= 3; ++k) {
        lines.push_back(FormatDot(d.axialForce[2 * k - 1], "###.000"));
        lines.push_back(FormatDot(d.gravityLoad[2 * k - 1], "##0.00"));
        lines.push_back(FormatDot(d.suctionLoad[2 * k - 1], "##0.00"));
    }
    lines.push_back(FormatDot(d.muY, "#0.000"));
    lines.push_back(FormatDot(d.muLT, "#0.000"));
    lines.push_back(ZoneLine().glue(Num(d.elementLength)).zone(Num(d.lengthSpare)).glue("Dlugosc").text());
    lines.push_back(NumZone({d.formingK}, "Technologia"));
    lines.push_back(NumZone({d.steelGrade}, "Nrstali"));
    lines.push_back(NumZone({d.signPicture}, "Nr_znaku"));
    lines.push_back(NumZone({d.showIntermediate, d.pokazSpare1, d.pokazSpare2}, "Pokaz"));
    // The support check needs the support through the flange.
    const int supportCode = d.supportType + (d.checkSupport && d.supportType == 0 ? 10 : 0);
    // For example, supportType 0 with checkSupport is written as 10; supportType 0 without it, or
    // any other type, is written unchanged.
    lines.push_back(NumZone({supportCode}, "Kod_podparcia"));
    lines.push_back(NumZone({d.bracingCount, d.bracingSpacing}, "Stezenia"));

    ZoneLine eLine;
    for (int i = 1; i <= 6; ++i) {
        // Each eccentricity is scaled by 10, e.g. 1.5 becomes 15.
        const std::string value = Num(eccentricities ? ScaledInteger((*eccentricities)[i], 10) : 0);
        if (i == 1) eLine.glue(value);
        else eLine.zone(value);
    }
    lines.push_back(eLine.glue("    e").text());
    ZoneLine qLine;
    for (int i = 1; i <= 6; ++i) {
        // Unlike the odd-only lines above, all six gravity loads appear here, each times 100 (0.25
        // gives 25).
        const std::string value = Num(ScaledInteger(d.gravityLoad[i], 100));
        if (i == 1) qLine.glue(value);
        else qLine.zone(value);
    }
    lines.push_back(qLine.zone("      q_grawit").text());
    // These three lines carry 0 whatever the input holds.
    lines.push_back(NumZone({0}, "PokazWyndod"));
    lines.push_back(NumZone({0}, "1_jest_usztyw_polki_tarczą"));
    lines.push_back(NumZone({0}, "0_waski_pas_Z_U_góry"));
    lines.push_back(ZoneLine()
                        .glue(Num(d.flangeSupportCodes[0]))
                        .zone(Num(d.flangeSupportCodes[1]))
                        .zone(FormatDot(d.flangeSupportValues[0], "#0.0000"))
                        .zone(FormatDot(d.flangeSupportValues[1], "#0.0000"))
                        .zone("Podp_pasa")
                        .text());
    // Supports 1..6 get one line each; d.supports[0] is not written.
    for (int i = 1; i <= 6; ++i) {
        const SupportInput& s = d.supports[i];
        lines.push_back(ZoneLine()
                            .glue(Num(s.leadingCode))
                            .zone(FormatDot(s.SupportWidth, "###0.0"))
                            .zone(FormatDot(s.SupportMoment, "####0.00"))
                            .zone(FormatDot(s.SupportReaction, "###0.00"))
                            .zone(FormatDot(s.fourthValue, "###0.00"))
                            .zone(FormatDot(s.EndDistance, "##0.0"))
                            .zone("podp")
                            .text());
    }
    return lines;
}

std::vector<std::string> FormatT2CfgLines(const DesignInput& d) {
    std::vector<std::string> lines;
    lines.reserve(kT2CfgLineCount);
    lines.push_back(ZoneLine().glue(FormatDot(d.sheetThickness, "#0.00")).zone("tbl").text());
    lines.push_back(ZoneLine().glue(FormatDot(d.ribHeight, "##00.0")).zone("hbl").text());
    lines.push_back(ZoneLine().glue(FormatDot(d.purlinSpacing, "####0")).zone("abl").text());
    lines.push_back(ZoneLine().glue(FormatDot(d.roofWidth, "####0")).zone("broof").text());
    // Any fastenerPattern other than 0 writes the second fixed line.
    lines.push_back(d.fastenerPattern == 0 ? "0        kazda" : "1       co2");
    lines.push_back(NumZone({d.purlinPosition, d.fastenerSpacing}, "Poloz_plat_rozst_lacz"));
    lines.push_back(NumZone({d.staticScheme}, "Symbol_preta"));
    lines.push_back(ZoneLine().glue(FormatDot(d.sheetInertia, "#####0.0")).zone("Jeffbl").text());
    std::string options;
    // The six options from index 1 are each preceded by three blanks; the label follows the last
    // value with no blank between.
    for (int i = 1; i <= 6; ++i) options += "   " + std::to_string(d.criticalSectionOptions[i]);
    lines.push_back(options + "przek_kryt");
    lines.push_back(ZoneLine().glue(std::to_string(d.sheetCatalogue)).zone("Nr_katalogu").text());
    lines.push_back(ZoneLine().glue(FormatDot(d.roofSlope, "#0.0000")).zone("Alfa_polproc").text());
    return lines;
}
