#include "DesignSummary.h"

#include "input/DesignInput.h"
#include "input/MainWindowState.h"
#include "input/NumberText.h"
#include "platform/DesignConstants.h"

namespace {

constexpr std::size_t kLabelColumns = 46;

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string YesNo(bool value) { return value ? "tak" : "nie"; }

std::string ShapeName(ShapeCode code) {
    switch (code) {
    case ShapeCode::LippedChannel: return "Ceownik 4-gięty";
    case ShapeCode::DoubleLipChannel: return "Ceownik 6-gięty(C+)";
    case ShapeCode::Sigma: return "Sigma";
    case ShapeCode::LippedZ: return "Zetownik 4-gięty(Z+)";
    default: return "nieznany kształt";
    }
}

std::string SchemeName(int code) {
    switch (code) {
    case SchemeSimple: return "belka jednoprzęsłowa";
    case SchemeTwoSpan: return "przęsło belki dwuprzęsłowej";
    case SchemeThreeSpanEnd: return "skrajne przęsło belki trzyprzęsłowej";
    case SchemeThreeSpanMiddle: return "środkowe przęsło belki trzyprzęsłowej";
    default: return "nieznany schemat";
    }
}

std::string LanguageName(int code) {
    switch (code) {
    case LanguagePolish: return "Polski";
    case LanguageEnglish: return "Angielski";
    case LanguageFrench: return "Francuski";
    case LanguageGerman: return "Niemiecki";
    default: return "kod zarezerwowany (teksty polskie)";
    }
}

std::string WithCode(const std::string& text, int code) { return text + " (kod " + std::to_string(code) + ")"; }

void Heading(std::vector<std::string>& out, const char* title) {
    if (!out.empty()) out.emplace_back();
    out.emplace_back(title);
}

void GeneralTab(std::vector<std::string>& out, const DesignInput& in) {
    Heading(out, "Dane ogólne");
    out.push_back(SummaryLine("Kształt profilu", WithCode(ShapeName(in.shapeCode), ShapeNumber(in.shapeCode))));
    out.push_back(SummaryLine("Stal", in.steelName + " (pozycja " + std::to_string(in.steelGrade) + ")"));
    out.push_back(SummaryLine("Granica plastyczności fyb", SummaryNumber(in.fyb, "###0.0"), " N/mm2"));
    out.push_back(SummaryLine("Wytrzymałość na rozciąganie fu", SummaryNumber(in.fu, "###0.0"), " N/mm2"));
    out.push_back(SummaryLine("Nagłówek 1", in.header1));
    out.push_back(SummaryLine("Nagłówek 2", in.header2));
    out.push_back(SummaryLine("Język wyników", WithCode(LanguageName(in.reportLanguage), in.reportLanguage)));
    out.push_back(SummaryLine("Stateczność miejscowa obliczana z warunkiem",
                              in.stressLimitMode == 2 ? "σmax < fyb" : "σmax = fyb"));
    out.push_back(SummaryLine("Technologia", in.formingK == 5 ? "Inny sposób (k=5)"
                                                              : "Walcowanie (k=" + std::to_string(in.formingK) + ")"));
    out.push_back(SummaryLine("Wszystkie promienie w przekroju są jednakowe", YesNo(in.allRadiiEqual == 1)));
    out.push_back(SummaryLine("Liczba przypadków (schematów) obciążenia", std::to_string(in.loadCaseCount)));
    out.push_back(SummaryLine("Numer pierwszej strony obliczeń", std::to_string(in.firstPageNumber)));
    out.push_back(SummaryLine("Wyświetlaj wyniki pośrednie", YesNo(in.showIntermediate == 1)));
}

// Without the blank the window's labels end with.
std::string Trimmed(const std::string& label) {
    std::string text = label;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The dimension boxes the window shows for the shape, with its labels.
void SectionTab(std::vector<std::string>& out, const DesignInput& in) {
    Heading(out, "Geometria przekroju (wymiary zewnętrzne)");
    const MainWindowLayout layout = MainWindowLayoutOf(in);
    out.push_back(SummaryLine("Grubość ścianki t", SummaryNumber(in.thickness, "##0.0#"), " mm"));
    out.push_back(SummaryLine(in.allRadiiEqual == 1 ? "Promień gięcia r (wszystkie gięcia)" : "Promień gięcia r",
                              SummaryNumber(in.innerRadius, "##0.0"), " mm"));
    const Real values[7] = {in.dimH, in.dimB, in.dimD, in.dimE, in.dimF, in.dimG, in.dimC};
    for (std::size_t i = 0; i < layout.dimensions.size(); ++i) {
        if (!layout.dimensions[i].visible) continue;
        const char* pattern = i <= 1 ? "###0.0" : "##0.0";
        out.push_back(SummaryLine(Trimmed(layout.dimensions[i].label), SummaryNumber(values[i], pattern), " mm"));
    }
    for (int i = 1; i <= layout.separateRadiiShown && i <= 5; ++i)
        out.push_back(SummaryLine("Promień r" + std::to_string(i), SummaryNumber(in.radii[i], "####0.0#"), " mm"));
    if (layout.bendAngleShown) out.push_back(SummaryLine("Kąt odgięcia α", SummaryNumber(in.bendAngle, "##0.0"), "°"));
}

void MemberTab(std::vector<std::string>& out, const DesignInput& in) {
    Heading(out, "Geometria elementu");
    out.push_back(SummaryLine("Długość elementu L", std::to_string(in.elementLength), " mm"));
    out.push_back(SummaryLine("Schemat statyczny", WithCode(SchemeName(in.staticScheme), in.staticScheme)));
    out.push_back(SummaryLine("Współczynnik długości wyboczeniowej μy", SummaryNumber(in.muY, "0.000")));
    out.push_back(SummaryLine("Zamocowanie elementu", in.supportType == 0 ? "Poprzez półkę" : "Poprzez środnik"));
    out.push_back(SummaryLine("Sprawdź nośność na podporze", YesNo(in.checkSupport)));
    out.push_back(SummaryLine("Położenie", in.purlinPosition == 1 ? "Płatew pośrednia" : "Płatew skrajna"));
    out.push_back(
        SummaryLine("Liczba stężeń", in.bracingCount == 0 ? "0 (brak stężeń)" : std::to_string(in.bracingCount)));
    if (in.bracingCount > 0) out.push_back(SummaryLine("Rozstaw stężeń", std::to_string(in.bracingSpacing), " mm"));
}

void LoadTab(std::vector<std::string>& out, const DesignInput& in, const OneBased<Real, 6>& qz) {
    Heading(out, "Obciążenie (N < 0: ściskanie; q_z > 0 odrywa płatew od poszycia)");
    for (int k = 1; k <= in.loadCaseCount && k <= 3; ++k) {
        const int j = 2 * k - 1;
        const std::string value = "q gr = " + SummaryNumber(in.gravityLoad[j], "####0.00") +
                                  " kN/m   q ss = " + SummaryNumber(in.suctionLoad[j], "####0.00") +
                                  " kN/m   N = " + SummaryNumber(in.axialForce[j], "####0.00") + " kN";
        out.push_back(SummaryLine(std::to_string(k) + ". schemat obc.", value));
        out.push_back(
            SummaryLine("   obciążenie prostopadłe do połaci q_z", SummaryNumber(qz[j], "####0.000"), " kN/m"));
    }
}

void RoofTab(std::vector<std::string>& out, const DesignInput& in) {
    Heading(out, "Dach");
    out.push_back(SummaryLine("Grubość blachy poszycia", SummaryNumber(in.sheetThickness, "#0.00"), " mm"));
    out.push_back(SummaryLine("Wysokość fałdy poszycia", SummaryNumber(in.ribHeight, "###.0"), " mm"));
    out.push_back(SummaryLine("Rozstaw płatwi", SummaryNumber(in.purlinSpacing, "######"), " mm"));
    out.push_back(SummaryLine("Szerokość połaci dachu", SummaryNumber(in.roofWidth, "# ### ###"), " mm"));
    out.push_back(SummaryLine("Moment bezwładności blachy", SummaryNumber(in.sheetInertia, "# ### ###"), " cm4/m"));
    const Real degrees = in.roofAngle * 180.0f / kPi;
    out.push_back(SummaryLine("Pochylenie połaci dachu", SummaryNumber(in.roofSlope, "##0.00"),
                              " %  (" + SummaryNumber(degrees, "##0.00") + "°)"));
    out.push_back(SummaryLine("Łączniki", (in.fastenerPattern == 1 ? "w co drugiej fałdzie" : "w każdej fałdzie") +
                                              std::string(" (współczynnik ") + SummaryNumber(in.fastenerFactor, "0.0") +
                                              ")"));
    out.push_back(SummaryLine("Rozstaw łączników wzdłuż fałdy", std::to_string(in.fastenerSpacing), " mm"));
    out.push_back(SummaryLine("Katalog blach", "Baza15" + std::to_string(in.sheetCatalogue) + ".dan (nr " +
                                                   std::to_string(in.sheetCatalogue) + ")"));
}

std::string JoinNumbers(const auto& values, std::string_view pattern) {
    std::string text;
    for (const auto& v : values) {
        if (!text.empty()) text += "  ";
        text += SummaryNumber(static_cast<Real>(v), pattern);
    }
    return text;
}

// Fields that no box of the window shows but that the settings files keep.
void KeptValues(std::vector<std::string>& out, const DesignInput& in) {
    Heading(out, "Wartości przechowywane w plikach ustawień (bez pola w oknie)");
    out.push_back(SummaryLine("Szósty wymiar G", SummaryNumber(in.dimG, "##0.0"), " mm"));
    out.push_back(SummaryLine("Druga długość", std::to_string(in.lengthSpare), " mm"));
    out.push_back(SummaryLine("Współczynnik μLT", SummaryNumber(in.muLT, "0.000")));
    out.push_back(SummaryLine("Opcje punktu przyłożenia obciążenia", JoinNumbers(in.loadPointOption, "0")));
    std::vector<int> critical;
    for (int i = 1; i <= 6; ++i) critical.push_back(in.criticalSectionOptions[i]);
    out.push_back(SummaryLine("Opcje przekroju krytycznego", JoinNumbers(critical, "0")));
    out.push_back(SummaryLine("Wartości wiersza „Pokaz”",
                              std::to_string(in.pokazSpare1) + "  " + std::to_string(in.pokazSpare2)));
    out.push_back(SummaryLine("Numer znaku", std::to_string(in.signPicture)));
    out.push_back(SummaryLine("Podparcie pasa", JoinNumbers(in.flangeSupportCodes, "0") + "  " +
                                                    JoinNumbers(in.flangeSupportValues, "0.0000")));
    for (int u = 1; u <= 2 * in.loadCaseCount && u <= 6; ++u) {
        const SupportInput& s = in.supports[u];
        out.push_back(
            SummaryLine("Podpora " + std::to_string(u) + " (sprawdzenie nośności)",
                        "kod " + std::to_string(s.leadingCode) + "  ss = " + SummaryNumber(s.SupportWidth, "0.0") +
                            " mm  M = " + SummaryNumber(s.SupportMoment, "0.00") + " kNm  F = " +
                            SummaryNumber(s.SupportReaction, "0.00") + " kN  " + SummaryNumber(s.fourthValue, "0.00") +
                            "  c = " + SummaryNumber(s.EndDistance, "0.0") + " mm  „" + s.SupportSymbol + "”"));
    }
}

}  // namespace

std::string SummaryNumber(Real value, std::string_view pattern) {
    std::string text = FormatDot(value, pattern);
    return text.empty() ? "0" : text;
}

std::string SummaryLine(std::string_view label, std::string_view value, std::string_view unit) {
    std::string line = "  ";
    line += label;
    const std::size_t width = CharacterCount(label);
    line.append(width < kLabelColumns ? kLabelColumns - width : 1, ' ');
    line += value;
    line += unit;
    return line;
}

std::vector<std::string> DesignInputSummary(const DesignInput& input, const OneBased<Real, 6>& normalLoad) {
    std::vector<std::string> out;
    GeneralTab(out, input);
    SectionTab(out, input);
    MemberTab(out, input);
    LoadTab(out, input, normalLoad);
    RoofTab(out, input);
    KeptValues(out, input);
    return out;
}
