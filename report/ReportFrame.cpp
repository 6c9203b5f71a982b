/*
 * Writes the frame of each report page as raw records through f.raw, in a fixed order. The order
 * is: the frame lines; the print date and time from the report clock; the page number; the program
 * version; an optional logo; the two headers fitted to their cell; the frame line text; and the
 * program title. Each text line is written directly after a record. When a logo is present but too
 * large for the header, the logo is left out and the reason is stored in logoProblem_ for later
 * reporting.
 */
#include <cstdio>
#include <optional>

#include "input/DesignInput.h"
#include "input/HeaderFit.h"
#include "input/NumberText.h"
#include "input/ReportTexts.h"
#include "platform/TextFile.h"
#include "report/LogoFile.h"
#include "report/ReportComposer.h"

namespace report {

namespace {

std::string TwoDigits(int value) {
    char buffer[16];
    // Adding 100 before the second modulo keeps the result in 0..99 even for a negative value. For
    // example, 2024 prints as "24", 7 as "07" and −3 as "97".
    std::snprintf(buffer, sizeof buffer, "%02d", ((value % 100) + 100) % 100);
    return buffer;
}

}  // namespace

void Composer::writePageFrame(ReportSheet& f) {
    for (const char* line : {"14,178.,0.,0,1", "14,178.,0.1,1", "14,178.,$0,0", "14,178.,$-0.1,1", "14,0.,0.,0",
                             "14,177.,0.,1", "14,177.,20.5,1", "14,0.,20.5,1", "14,0.,0.,1", "14,143.,20.5,0",
                             "14,143.,0.,1", "14,24.,0.,0", "14,24.,20.5,1", "14,24.,11.,0", "14,143.,11.,1"})
        f.raw(line);
    const ReportClock& c = s_.clock;
    f.raw("3,145.,7.0,1,1.6,3.5,1.,0.,0,0,0,400,5");
    f.raw(TwoDigits(c.day) + "/" + TwoDigits(c.month) + "/" + TwoDigits(c.year) + "  " + TwoDigits(c.hour) + ":" +
          TwoDigits(c.minute));
    f.raw("13,145.,13.0,1,1.6,3.5,1.,0.,0,0,0,400,5");
    f.raw(added(AddedText::PageNumber));
    f.raw("3,144.5,19.0,1,1.35,2.8,1.,0.,0,0,0,400,5");
    f.raw(s_.version);
    // An unreadable logo file falls back to a default LogoFile, which then goes through the same
    // two checks below.
    const LogoFile logo = ReadLogoFile(s_.programFolder).value_or(LogoFile{});
    // A logo too large for the header is not drawn. The message names the logo file and both sizes
    // and says the report will print without the logo.
    if (!logo.bitmap.empty() && !logo.fits()) {
        logoProblem_ = "Rozmiar logo podany w pliku „" + (s_.programFolder / kLogoFileName).string() + "” (szerokość " +
                       FormatDot(logo.width, "0.0") + " mm, wysokość " + FormatDot(logo.height, "0.0") +
                       " mm) nie mieści się w nagłówku strony;\rraport zostanie wydrukowany bez logo.";
    } else if (!logo.bitmap.empty()) {
        // The logo is centred on the point (13, 10). For example, a logo 20 mm wide and 12 mm high
        // starts at 3.0, 4.0.
        f.raw("5," + FormatDot(13 - logo.width / 2, "##0.0") + "," + FormatDot(10 - logo.height / 2, "##0.0") + "," +
              FormatDot(logo.width, "##0.0") + "," + FormatDot(logo.height, "##0.0"));
        f.raw(picturePath(logo.bitmap));
    }
    for (const char* line :
         {"14,0.,15.,0", "14,0.,$-1.,1", "14,177.,$-1,1", "14,177.,15.,1", "14,0.,$-9.,0", "14,177.,$-9.,1,1"})
        f.raw(line);
    // A header never runs out of its cell: a long one is printed narrower,
    // or cut (input/HeaderFit.h).
    const headerfit::Printed header1 = headerfit::AsPrinted(1, s_.input.header1);
    // The fixed record is kept when the fitted width equals the default. Otherwise the narrower
    // width from AsPrinted is written into the record.
    f.raw(header1.characterWidth == headerfit::kHeader1CharacterWidth
              ? std::string("3,26.,5.4,1,2.5,4.5,1.,0.,0,0,0,700,5")
              : "3,26.,5.4,1," + FormatDot(header1.characterWidth, "0.0#") + ",4.5,1.,0.,0,0,0,700,5");
    f.raw(header1.text);
    const headerfit::Printed header2 = headerfit::AsPrinted(2, s_.input.header2);
    f.raw(header2.characterWidth == headerfit::kHeader2CharacterWidth
              ? std::string("3,26.,10.,1,1.7,3.8,")
              : "3,26.,10.,1," + FormatDot(header2.characterWidth, "0.0#") + ",3.8,");
    f.raw(header2.text);
    f.raw("3,26.,18.5,1,1.45,3.,1.,0.,0,0,0,400,5");
    f.raw(kFrameLine);
    f.raw("3,5.,$-3.3,1,1.7,3.5,1.,0.,0,0,0,400,5");
    f.raw(text(ReportText::ProgramTitle));
    f.raw("9,10.");
    f.raw("3,5.,34.");
    f.raw(" ");
}

}  // namespace report
