#pragma once

#include <filesystem>
#include <string>

// The author and subject of a finished PDF file, which the PDF writer of the
// Qt version in use cannot set (it writes only the title and creator): the
// file gets an incremental update, a new document information dictionary
// (the old one's entries followed by /Author and /Subject) with its own
// cross-reference section and trailer, appended after the original bytes,
// which stay as they are. Texts are UTF-8 and are written as UTF-16 strings.
struct PdfAuthorAndSubject {
    std::string author;
    std::string subject;
};

// False when the file cannot be read or written or does not end like a PDF
// with a classic cross-reference table and an information dictionary; the
// file is then left as it was.
bool AppendPdfAuthorAndSubject(const std::filesystem::path& file, const PdfAuthorAndSubject& info);

// A PDF text string: "<FEFF...>" with the UTF-16BE units of the UTF-8 text.
std::string PdfTextString(const std::string& utf8);
