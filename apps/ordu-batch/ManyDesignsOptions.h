#pragma once

#include <string>
#include <string_view>

struct BatchOptions;

// The options of the runs over many designs (--folders) and of the load
// tables (--load-table, --spans, --out), kept apart from the single run's.

bool IsManyDesignsOption(std::string_view name);

// Takes the value of one such option; an error text when it is refused.
std::string TakeManyDesignsOption(BatchOptions& options, std::string_view name, const std::string& value);

// The combinations refused once every option is read: --folders with
// --folder, --json, --emf or --load-table; --load-table without --spans or
// with --json, --emf; --spans and --out without --load-table; a bare --pdf
// without --folders. An error text, or empty.
std::string CheckManyDesignsOptions(const BatchOptions& options);

// Their lines of the usage text.
std::string ManyDesignsUsage();
