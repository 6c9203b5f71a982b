/*
 * Reads the sheeting catalogues and holds the catalogue window's state. LoadBody drops the header
 * line and joins the rest; FreeFieldReader walks that text field by field, and ReadRecord takes
 * ten numbers and a designation per record. ReadSheetCatalogue collects every record for the list,
 * while ReadSheetRecordAt re-reads from the start up to one position. SheetCatalogueChoice expects
 * open first, then show for the selected entry, and accept only after a show succeeded; failures
 * come back as stops whose message names the file.
 */
#include "input/SheetCatalogue.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "input/DesignInput.h"
#include "platform/TextFile.h"

namespace fs = std::filesystem;

namespace {

// Ten numeric fields followed by the designation.
constexpr int kFieldCount = 11;

// Free-field reading as the catalogues are written: a field ends at a comma,
// a blank or a line end; an empty field between two commas is 0; a text field
// may be quoted (then it may hold blanks and commas), otherwise it runs to the
// next comma or line end with its outer blanks removed.
class FreeFieldReader {
public:
    explicit FreeFieldReader(std::string_view text) : text_(text) {}

    bool atEnd() {
        skip(" \t\r\n");
        return pos_ >= text_.size();
    }

    enum class Outcome { Ok, EndOfFile, NotANumber, UnclosedQuote };

    // Blanks and line ends are skipped first, so a record may spread over several lines. A comma
    // met at once is an empty field, read as 0 and consumed. Otherwise the token runs to the next
    // blank, tab, line end or comma; a leading '+' is dropped because std::from_chars does not
    // accept it. The whole token must parse and be finite, so "12a", "inf" or "nan" give
    // NotANumber.
    Outcome number(double& value) {
        skip(" \t\r\n");
        if (pos_ >= text_.size()) return Outcome::EndOfFile;
        if (text_[pos_] == ',') {  // empty field
            ++pos_;
            value = 0;
            return Outcome::Ok;
        }
        std::size_t start = pos_;
        while (pos_ < text_.size() && std::string_view(" \t\r\n,").find(text_[pos_]) == std::string_view::npos) ++pos_;
        std::string_view token = text_.substr(start, pos_ - start);
        if (!token.empty() && token.front() == '+') token.remove_prefix(1);
        auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value))
            return Outcome::NotANumber;
        endOfField();
        return Outcome::Ok;
    }

    // A quoted field takes everything up to the next quote, blanks and commas included, with no
    // escapes. An unquoted one runs to a comma or line end, so it may hold blanks; trailing
    // blanks, tabs and carriage returns are trimmed, and the comma or line end is consumed.
    Outcome text(std::string& value) {
        skip(" \t\r\n");
        if (pos_ >= text_.size()) return Outcome::EndOfFile;
        if (text_[pos_] == '"') {
            std::size_t close = text_.find('"', pos_ + 1);
            if (close == std::string_view::npos) return Outcome::UnclosedQuote;
            value = std::string(text_.substr(pos_ + 1, close - pos_ - 1));
            pos_ = close + 1;
            endOfField();
            return Outcome::Ok;
        }
        std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n') ++pos_;
        std::string_view raw = text_.substr(start, pos_ - start);
        while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t' || raw.back() == '\r')) raw.remove_suffix(1);
        value = std::string(raw);
        if (pos_ < text_.size()) ++pos_;
        return Outcome::Ok;
    }

private:
    void skip(std::string_view chars) {
        while (pos_ < text_.size() && chars.find(text_[pos_]) != std::string_view::npos) ++pos_;
    }
    // After a value: blanks, then at most one comma or line end.
    void endOfField() {
        // At most one separator is consumed, so of two commas in a row the second is left to mark
        // the next field empty.
        skip(" \t\r");
        if (pos_ < text_.size() && (text_[pos_] == ',' || text_[pos_] == '\n')) ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Every catalogue message carries the error icon and the catalogue caption.
Stop CatalogueError(const std::string& text) { return Stop{{text, MessageIcon::Error, kSheetCatalogueCaption}}; }

// Every line after the header, joined by '\n'.
Outcome<std::string> LoadBody(const fs::path& file) {
    TextFileLines lines = ReadCp1250Lines(file);
    if (!lines.ok) return CatalogueError("Nie można odczytać katalogu blach:\n" + file.string());
    std::string body;
    // Starting at 1 skips the header; a file holding only a header yields an empty body.
    for (std::size_t i = 1; i < lines.lines.size(); ++i) {
        body += lines.lines[i];
        body += '\n';
    }
    return body;
}

Stop Damage(const fs::path& file, int record, int field) {
    return CatalogueError("Katalog blach jest uszkodzony (pozycja " + std::to_string(record) + ", pole " +
                          std::to_string(field) + "):\n" + file.string());
}

// Reads the record that starts at the reader's position; `record` (1-based)
// only names it in a message.
Outcome<SheetRecord> ReadRecord(FreeFieldReader& reader, const fs::path& file, int record) {
    double values[kFieldCount - 1] = {};
    // Field numbers in a Damage message are 1-based as in the file; the first field that fails
    // stops the read, including a file that ends partway through a record.
    for (int field = 1; field < kFieldCount; ++field)
        if (reader.number(values[field - 1]) != FreeFieldReader::Outcome::Ok) return Damage(file, record, field);
    SheetRecord r;
    if (reader.text(r.designation) != FreeFieldReader::Outcome::Ok) return Damage(file, record, kFieldCount);
    if (!(values[3] > 0)) return Damage(file, record, 4);  // the module width divides the second moment
    r.ribHeight = static_cast<Real>(values[0]);
    r.topFlange = static_cast<Real>(values[1]);
    r.bottomFlange = static_cast<Real>(values[2]);
    r.moduleWidth = static_cast<Real>(values[3]);
    r.thickness = static_cast<Real>(values[4]);
    // Field 6 is stored as the nearest integer, e.g. 3.6 becomes 4.
    r.ribsPerSheet = static_cast<int>(std::lround(values[5]));
    r.moduleInertia = static_cast<Real>(values[6]);
    r.coverWidth = static_cast<Real>(values[7]);
    r.mass = static_cast<Real>(values[8]);
    r.areaPerMetre = static_cast<Real>(values[9]);
    return r;
}

}  // namespace

fs::path SheetCatalogueFile(const fs::path& programFolder, int sheetCatalogue) {
    // For example, 2 gives programFolder/"Baza152.dan"; a value outside 0..3 gives an empty path,
    // which open reports.
    if (sheetCatalogue < 0 || sheetCatalogue > 3) return {};
    return programFolder / ("Baza15" + std::to_string(sheetCatalogue) + ".dan");
}

Outcome<std::vector<SheetRecord>> ReadSheetCatalogue(const fs::path& file) {
    const Outcome<std::string> body = LoadBody(file);
    if (!body.ok()) return body.passOn<std::vector<SheetRecord>>();
    FreeFieldReader reader(body.value());
    std::vector<SheetRecord> records;
    // Records are read until only whitespace remains; one bad record stops the whole read.
    while (!reader.atEnd()) {
        auto record = ReadRecord(reader, file, static_cast<int>(records.size()) + 1);
        if (!record.ok()) return record.passOn<std::vector<SheetRecord>>();
        records.push_back(std::move(record.value()));
    }
    if (records.empty()) return CatalogueError("Katalog blach nie zawiera żadnej pozycji:\n" + file.string());
    return records;
}

Outcome<SheetRecord> ReadSheetRecordAt(const fs::path& file, int position) {
    const Outcome<std::string> body = LoadBody(file);
    if (!body.ok()) return body.passOn<SheetRecord>();
    FreeFieldReader reader(body.value());
    // Each record before position is still fully read and checked, so damage earlier in the file
    // fails this call. For position 2, the records at n = 0 and 1 are read and passed over and the
    // one at n = 2 is returned; the message counts positions from 1.
    for (int n = 0;; ++n) {
        if (reader.atEnd())
            return CatalogueError("Katalog blach nie ma pozycji " + std::to_string(position + 1) +
                                  " (plik zmieniono?):\n" + file.string());
        auto record = ReadRecord(reader, file, n + 1);
        if (!record.ok() || n >= position) return record;
    }
}

std::string SheetCountText(int count) { return "W katalogu jest " + std::to_string(count) + " pozycji"; }

Step SheetCatalogueChoice::open(const fs::path& programFolder, int sheetCatalogue) {
    // State is reset before the file is read, so after a failed open the list is empty, the boxes
    // are hidden and Accept is disabled.
    designations_.clear();
    selected = 0;
    boxesVisible_ = false;
    acceptEnabled_ = false;
    file_ = SheetCatalogueFile(programFolder, sheetCatalogue);
    if (file_.empty()) return CatalogueError("Nieznany numer katalogu blach: " + std::to_string(sheetCatalogue));
    auto records = ReadSheetCatalogue(file_);
    if (!records.ok()) return records.passOn<Done>();
    // Only the designations are kept; show reads the values afresh.
    for (auto& r : records.value()) designations_.push_back(std::move(r.designation));
    return Done{};
}

Step SheetCatalogueChoice::show(const NumberLocale& locale) {
    // Nothing selected: nothing to show.
    if (designations_.empty() || selected < 0) return Cancellation{};
    // A selection past the end of the list gives the stop of ReadSheetRecordAt, and the boxes keep
    // their old texts.
    auto read = ReadSheetRecordAt(file_, selected);
    if (!read.ok()) return read.passOn<Done>();
    const SheetRecord* record = &read.value();
    ribHeightText = FormatPattern(record->ribHeight, "####0.0", locale.decimalSeparator);
    thicknessText = FormatPattern(record->thickness, "##0.00", locale.decimalSeparator);
    // inertiaPerMetre divides by field 4, which ReadRecord has checked to be above 0.
    inertiaText = FormatPattern(record->inertiaPerMetre(), "### ###.#", locale.decimalSeparator);
    boxesVisible_ = true;
    acceptEnabled_ = true;
    return Done{};
}

bool SheetCatalogueChoice::accept(DesignInput& input, UserInterface& ui, const NumberLocale& locale) const {
    // Before a successful show, nothing is written to the input.
    if (!acceptEnabled_) return false;
    // Each box is parsed on its own through ParseReal with the same ui and locale.
    input.ribHeight = ParseReal(ribHeightText, ui, locale);
    input.sheetThickness = ParseReal(thicknessText, ui, locale);
    input.sheetInertia = ParseReal(inertiaText, ui, locale);
    return true;
}
