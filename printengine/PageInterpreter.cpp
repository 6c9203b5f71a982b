/*
 * Turns page descriptions into drawing calls on a Device. run opens the device and derives scale,
 * margins, pen widths and the first font from its metrics. loop then reads lines from one of three
 * streams (the first description, the continuation template, or the preview's scratch lines) and
 * passes each valid record to handleRecord. When a galley point falls below the usable page,
 * fitCheck raises overflow. overflowPageChange steps the stream back, shifts the page offset
 * jMaxY_, may switch to the template and changes page, giving up at kMaxPages or when the same
 * record overflows again without progress.
 */
#include "printengine/PageInterpreter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pageformat/LineNormaliser.h"
#include "printengine/PageInterpreterImpl.h"

namespace folior {

namespace {

// Widths in millimetres for pen numbers 1..8. setUpLayout turns them into pixels, and on
// monochrome devices they alone tell the pens apart.
constexpr std::array<Real, 8> kPenWidthsMm{0.3f, 0.2f, 0.4f, 0.2f, 0.3f, 0.05f, 0.4f, 0.1f};
// Default colour for pen numbers 1..8, copied into colours_ at construction.
constexpr std::array<Rgb, 8> kPenColours{Rgb{0, 0, 0},     Rgb{0, 0, 255},   Rgb{0, 187, 0},  Rgb{255, 0, 0},
                                         Rgb{255, 0, 255}, Rgb{255, 255, 0}, Rgb{0, 64, 144}, Rgb{160, 160, 160}};
// Default face for each font slot; slot 0 gives the first font's face.
const std::array<std::string, 5> kDefaultFaces{"Courier New CE", "Symbol", "Times New Roman CE", "System CE",
                                               "Arial CE"};
// Used in place of any negative margin the job gives.
constexpr Real kEngineMarginInches = 0.5f;
// 180/π rounded once to single precision (180 / kPi in single precision
// would be one unit in the last place lower).
constexpr Real kDegreesPerRadian = static_cast<Real>(180 / std::numbers::pi);
static_assert(kDegreesPerRadian == 57.29578f);

// Truncation toward zero of a single-precision product; values beyond any
// page are held at a billion pixels so the conversion stays defined.
int truncated(Real value) {
    constexpr Real kLimit = kCoordinateLimit;
    // NaN fails the self-comparison and becomes 0.
    if (!(value == value)) return 0;
    // Clamped before the cast, because casting a float outside the int range is undefined.
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

// Nearest integer, halves away from zero.
int nint(Real value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// The angle is taken in the first quadrant from acos of |cos|, truncated to whole degrees and
// scaled to tenths, then placed by the signs. For cos -1 and sin 0, acos(1) = 0 gives a = 0, and
// the second quadrant returns 1800, upside down. |cos| is capped at 1 so that rounding above 1
// cannot produce NaN.
int escapementOf(Real cosa, Real sina) {
    const Real degrees = std::acos(std::min(std::abs(cosa), Real{1})) * kDegreesPerRadian;
    const int a = 10 * truncated(degrees);
    if (cosa >= 0 && sina >= 0) return a;
    if (cosa >= 0) return 3600 - a;
    if (sina >= 0) return 1800 - a;
    return a + 1800;
}

PageInterpreterImpl::PageInterpreterImpl(Device& device, DeviceFactory& host, pageformat::PageDescription& first,
                                         pageformat::ContinuationTemplate* continuation,
                                         const InterpreterOptions& options, int& pageCounter, Trace* trace)
    : device_(device), host_(host), first_(first), template_(continuation), options_(options),
      pageCounter_(pageCounter), trace_(trace), scratch_(options.scratchFolder) {
    for (std::size_t i = 0; i < kDefaultFaces.size(); ++i) faces_[i] = kDefaultFaces[i];
    face_ = faces_[0];
    colours_ = kPenColours;
    // The attribute string starts at the same reset value that changePage sets again on every new
    // page.
    lastAttributes_ = "1" + std::string(27, ' ');
}

int PageInterpreterImpl::run() {
    // A non-positive open result is the job's code and is returned untouched, without close, since
    // no other operation may follow a failed open.
    const int opened = device_.open();
    if (opened <= 0) {
        if (trace_) trace_->line("otwarcie wyjscia nie powiodlo sie, kod=" + std::to_string(opened));
        return opened;
    }
    const DeviceMetrics m = device_.metrics();
    // Layout comes before the font, because makeFirstFont uses lineWidth_ and scaleX_.
    setUpLayout(m);
    makeFirstFont(m);
    // Usable height is the markable height less a top and an equal bottom margin and one line:
    // vertRes 6600, initialY_ 150 and a 50-pixel line give 6250.
    maxY_ = m.vertRes - 2 * initialY_ - lineHeight_;
    if (trace_)
        trace_->line("skala " + std::to_string(scaleX_) + " x " + std::to_string(scaleY_) + ", margines " +
                     std::to_string(initialX_) + "/" + std::to_string(rightMargin_) + "/" + std::to_string(initialY_) +
                     ", szerokosc " + std::to_string(lineWidth_) + ", wysokosc " + std::to_string(maxY_));

    const int started = device_.startFirstPage();
    // A refused document still closes the device to release it.
    if (started <= 0) {
        if (trace_) trace_->line("StartDoc failed, code=" + std::to_string(started));
        device_.close();
        return started;
    }
    // The drawing state is put in force only once the page exists.
    putStateInForce();
    reference_ = {initialX_, initialY_};
    device_.moveTo(reference_);
    first_.rewind();
    if (template_) template_->rewind();
    current_ = StreamKind::First;
    // Only the preview sets records aside for its second pass.
    setAsideEnabled_ = options_.clipboard;

    loop();
    scratch_.discard();
    const bool closed = device_.close();
    if (trace_) trace_->line("stron " + std::to_string(pages_) + ", licznik stron " + std::to_string(pageCounter_));
    // A record that never fits outranks a failure to close.
    if (neverFits_) return kRecordNeverFits;
    if (failed_ || !closed) {
        if (trace_) trace_->line("wyjscie nie zostalo dokonczone");
        return -2;
    }
    return started;
}

void PageInterpreterImpl::setUpLayout(const DeviceMetrics& m) {
    // Only with nonzero sizes; 1920 px over 480 mm is 4 px/mm, or 4.8 with the enlargement.
    // Otherwise the printer scale is used.
    if (options_.clipboard && m.horzSizeMm > 0 && m.vertSizeMm > 0) {
        // The preview is drawn 20 % larger than life on a screen-like reference.
        scaleX_ = static_cast<Real>(m.horzRes) / static_cast<Real>(m.horzSizeMm) * 1.2f;
        scaleY_ = static_cast<Real>(m.vertRes) / static_cast<Real>(m.vertSizeMm) * 1.2f;
    } else {
        // 600 dpi gives about 23.62 px/mm.
        scaleX_ = static_cast<Real>(m.logPixelsX) / 25.4f;
        scaleY_ = static_cast<Real>(m.logPixelsY) / 25.4f;
    }
    numColours_ = m.numColors;
    // Widths are truncated, so 0.05 mm at 300 dpi (11.81 px/mm) gives 0; penSpec raises every
    // width to at least 1.
    for (std::size_t i = 0; i < widths_.size(); ++i) widths_[i] = truncated(scaleX_ * kPenWidthsMm[i]);

    const auto inches = [](Real given) { return given >= 0 ? given : kEngineMarginInches; };
    // Margin in pixels from the paper edge, less the device's physical offset; a result below zero
    // or beyond the area becomes 0. For example, 0.5 inch at 600 dpi is 300, and an offset of 100
    // leaves 200.
    const auto margin = [](Real pixelsPerInch, Real marginInches, int offset, int limit) {
        const int v = nint(pixelsPerInch * marginInches) - offset;
        return v < 0 || v > limit ? 0 : v;
    };
    initialX_ = margin(static_cast<Real>(m.logPixelsX), inches(options_.leftMargin), m.physicalOffsetX, m.horzRes);
    rightMargin_ = margin(static_cast<Real>(m.logPixelsX), inches(options_.rightMargin), m.physicalOffsetX, m.horzRes);
    initialY_ = margin(static_cast<Real>(m.logPixelsY), inches(options_.verticalMargin), m.physicalOffsetY, m.vertRes);
    lineWidth_ = m.horzRes - initialX_ - rightMargin_;
}

void PageInterpreterImpl::makeFirstFont(const DeviceMetrics& m) {
    FontSpec f;
    // Above 80 characters the font is sized so that the line plus two characters fill the width.
    // At 3.6 mm or more per character the height is fixed at 3.6 mm; below that the character
    // width sets the font, with an em height 1.8 times it.
    if (options_.charactersPerLine > 80) {
        fixedSize_ = true;
        const Real cw = static_cast<Real>(lineWidth_) / static_cast<Real>(options_.charactersPerLine + 2) / scaleX_;
        if (cw >= 3.6f) {
            f.height = truncated(3.6f * scaleX_);
            f.width = 0;
        } else {
            f.width = truncated(cw * scaleX_);
            f.height = -truncated(static_cast<Real>(f.width) * 1.8f);
        }
    } else {
        // Otherwise the em height is logPixelsY / 72, rounded: 600 dpi gives -8.
        f.height = -nint(static_cast<Real>(m.logPixelsY) / 72.0f);
        f.width = 0;
    }
    f.escapement = f.orientation = 0;
    f.weight = 400;
    f.charSet = 1;
    f.face = face_;
    font_ = f;
    selectFont(f);
    // The line height is the cell height of "Ay" in the font now selected.
    lineHeight_ = nint(static_cast<Real>(device_.measureText("Ay").height));
}

PenSpec PageInterpreterImpl::penSpec(int number) const {
    // Pen numbers are 1-based, so pen 1 reads entry 0.
    const std::size_t i = static_cast<std::size_t>(number - 1);
    // Monochrome devices draw every pen in black at its own width; colour devices give every pen
    // the width of entry 1.
    if (numColours_ == 1 || numColours_ == 2) return {Rgb{0, 0, 0}, std::max(1, widths_[i])};
    return {colours_[i], std::max(1, widths_[1])};
}

void PageInterpreterImpl::putStateInForce() {
    // Resends every piece of drawing state; run calls it after the first page starts, and
    // changePage after each new page.
    device_.selectFont(font_);
    const PenSpec pen = penSpec(currentPen_);
    device_.selectPen(pen);
    device_.setTextColour(pen.colour);
    device_.setFill(fill_);
    device_.setTextAlign(align_);
}

pageformat::PageDescription& PageInterpreterImpl::stream() {
    switch (current_) {
    case StreamKind::Template: return *template_;
    case StreamKind::Scratch: return scratchStream_;
    case StreamKind::First: break;
    }
    return first_;
}

void PageInterpreterImpl::loop() {
    while (!failed_ && !neverFits_) {
        // stream() is evaluated anew on every pass, so a stream switch made by endOfStream or by a
        // record takes effect on the next line.
        const auto line = stream().next();
        if (!line) {
            if (!endOfStream()) return;
            continue;
        }
        if (!line->empty() && line->front() == ';') continue;
        const auto fixed = pageformat::LineNormaliser::normalise(*line);
        if (!fixed) continue;
        const auto code = pageformat::recordCode(*fixed);
        // Lines the normaliser rejects, and codes outside 1..15, are skipped.
        if (!code || *code < 1 || *code > 15) continue;
        handleRecord(*code, *fixed);
    }
}

bool PageInterpreterImpl::endOfStream() {
    switch (current_) {
    case StreamKind::Template:
        // The content after the break starts below the template just drawn.
        template_->rewind();
        current_ = StreamKind::First;
        setPageOffset(static_cast<long long>(jMaxY_) - iyOs_);
        iyOs_ = 0;
        return true;
    // The end of the scratch pass ends the job.
    case StreamKind::Scratch: scratch_.discard(); return false;
    case StreamKind::First: break;
    }
    // When the first stream ends, the job is done unless the preview set lines aside and has not
    // replayed them yet.
    if (!scratchOpened_ || !setAsideEnabled_) return false;
    // Second pass of the preview: the frame and the far-edge texts around the
    // content now that its width and height are known.
    scratchStream_ = pageformat::PageDescription(scratch_.lines());
    current_ = StreamKind::Scratch;
    // The second pass is sized by how far right and how far down the first pass reached.
    lineWidth_ = widestX_ - initialX_;
    maxY_ = lineHeight_ + lastConvertedY_ + jSto_;
    // Cleared so that the scratch pass runs only once.
    setAsideEnabled_ = false;
    return true;
}

// Without this room overflow is never raised, so a page too short for one line is never changed.
bool PageInterpreterImpl::hasRoomOnAPage() const { return maxY_ - jSto_ - lineHeight_ > 0; }

bool PageInterpreterImpl::changePage() {
    // A failed page change sets failed_, which stops the loop.
    if (!device_.changePage()) {
        failed_ = true;
        if (trace_) trace_->line("zmiana strony nie powiodla sie");
        return false;
    }
    ++pages_;
    if (trace_)
        trace_->line("strona " + std::to_string(pages_) + ", przesuniecie " + std::to_string(jMaxY_) + ", wiersz " +
                     std::to_string(first_.position()));
    reference_ = {initialX_, initialY_};
    referenceFromBottom_ = false;
    lastAttributes_ = "1" + std::string(27, ' ');
    // Printed pages arm galleyY's gap rule for the first galley point of the new page.
    if (!options_.metafile) newPage_ = true;
    putStateInForce();
    device_.moveTo(reference_);
    return true;
}

bool PageInterpreterImpl::overflowPageChange(std::size_t linesToStepBack) {
    overflow_ = false;
    // The overflowing record's lines are read again after the page change.
    stream().stepBack(linesToStepBack);
    // A page change moves galley records up and puts the reference point and
    // the current position back at the top; nothing else differs from one
    // fresh page to the next. A record that overflows on the page it was moved
    // to, at a point that does not move with the page or no higher than
    // before, is placed independently of the page (below the current
    // position, or larger than the page) and would start pages without end.
    if (pages_ >= kMaxPages) {
        neverFits_ = true;
        if (trace_) trace_->line("granica " + std::to_string(kMaxPages) + " stron osiagnieta");
        return false;
    }
    // Identifies the record by stream and by line after stepping back, together with the height at
    // which it overflowed.
    const OverflowMark mark{current_, stream().position(), overflowY_};
    const bool readAgainOnAFreshPage =
        lastOverflow_ && lastOverflow_->stream == mark.stream && lastOverflow_->line == mark.line;
    if (readAgainOnAFreshPage && (!overflowMovesWithPage_ || mark.y >= lastOverflow_->y)) {
        neverFits_ = true;
        if (trace_)
            trace_->line("rekord w wierszu " + std::to_string(mark.line + 1) + " nie miesci sie na zadnej stronie");
        return false;
    }
    lastOverflow_ = mark;
    // Galley content moves up by one page's usable height: jMaxY_ 0, maxY_ 6250, jSto_ 100 and a
    // 50-pixel line give 6100.
    setPageOffset(static_cast<long long>(jMaxY_) + maxY_ - jSto_ - lineHeight_);
    // With a template and a non-negative counter, the template stream is read first on the new
    // page.
    if (pageCounter_ >= 0 && template_) switchToTemplate();
    return changePage();
}

void PageInterpreterImpl::setPageOffset(long long offset) {
    // Clamped in 64 bits so that the stored int cannot overflow.
    constexpr long long kLimit = 1000000000;
    jMaxY_ = static_cast<int>(std::clamp(offset, -kLimit, kLimit));
}

void PageInterpreterImpl::switchToTemplate() { current_ = StreamKind::Template; }

Point PageInterpreterImpl::currentPosition() const {
    const Point p = device_.currentPosition();
    // Device positions are held to the same limit as converted coordinates.
    const auto within = [](int v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); };
    return {within(p.x), within(p.y)};
}

int PageInterpreterImpl::toPixelsX(Real mm) const { return truncated(mm * scaleX_); }

int PageInterpreterImpl::toPixelsY(Real mm) const { return truncated(mm * scaleY_); }

int PageInterpreterImpl::galleyY(Real mm) {
    Real y = mm;
    if (current_ == StreamKind::First && !options_.metafile) {
        // Gap rule: after a page change the empty space between the lowest
        // element of the old page and the first element of the new one goes.
        x2_ = mm;
        // For example, a lowest point of 250 mm on the old page (mX2_) and a first record at 260
        // mm add 10 to dX2_, so the record converts as 250 mm before jMaxY_ is subtracted.
        if (newPage_) {
            dX2_ += x2_ - mX2_;
            newPage_ = false;
        }
        mX2_ = std::max(mX2_, x2_);
        y = x2_ - dX2_;
    }
    // Only the first stream is shifted by jMaxY_; template and scratch coordinates are fixed to
    // the page.
    const int py = toPixelsY(y) + initialY_ - (current_ == StreamKind::First ? jMaxY_ : 0);
    lastConvertedY_ = py;
    return py;
}

Point PageInterpreterImpl::fitCheck(Point p, bool galleyPoint, bool movesWithPage) {
    // The preview is neither clamped nor paged.
    if (options_.clipboard) return p;
    // x is kept between the margins; the max keeps the range valid when the line width is
    // negative.
    p.x = std::clamp(p.x, initialX_, std::max(initialX_, initialX_ + lineWidth_));
    p.y = std::max(p.y, initialY_);
    // Overflow is raised once per record: only for galley points outside the template, below the
    // usable height, and when the page has room at all.
    if (galleyPoint && current_ != StreamKind::Template && !overflow_ && p.y > initialY_ + maxY_ - jSto_ &&
        hasRoomOnAPage()) {
        overflow_ = true;
        overflowY_ = p.y;
        overflowMovesWithPage_ = movesWithPage;
    }
    return p;
}

void PageInterpreterImpl::selectPenNumber(std::optional<int> pen) {
    // An absent or out-of-range number leaves the pen as it was.
    if (!pen || *pen < 1 || *pen > numPens_) return;
    currentPen_ = *pen;
    const PenSpec chosen = penSpec(currentPen_);
    device_.selectPen(chosen);
    device_.setTextColour(chosen.colour);
}

bool PageInterpreterImpl::selectFont(const FontSpec& font) {
    // On failure font_ and lineHeight_ keep their previous values.
    if (!device_.selectFont(font)) {
        if (trace_) trace_->line("nie utworzono czcionki " + font.face);
        return false;
    }
    font_ = font;
    lineHeight_ = nint(static_cast<Real>(device_.measureText("Ay").height));
    return true;
}

std::optional<std::string> PageInterpreterImpl::readFollowOn() {
    // Consumes the next line of the current stream; at its end the result is nullopt.
    const auto line = stream().next();
    if (!line) return std::nullopt;
    return std::string(*line);
}

// Stores a record for the preview's second pass with trailing spaces removed, and marks
// scratchOpened_ so that endOfStream replays it.
void PageInterpreterImpl::setAside(std::string_view fixed, bool withTextLine) {
    scratchOpened_ = true;
    scratch_.append(pageformat::trimRight(fixed));
    if (!withTextLine) return;
    // The follow-on text line is consumed here, so the first pass does not read it as a record.
    if (const auto text = readFollowOn()) scratch_.append(pageformat::trimRight(*text));
}

int interpretPages(Device& device, DeviceFactory& host, pageformat::PageDescription& first,
                   pageformat::ContinuationTemplate* continuation, const InterpreterOptions& options, int& pageCounter,
                   Trace* trace) {
    // The interpreter lives for this one job only.
    PageInterpreterImpl interpreter(device, host, first, continuation, options, pageCounter, trace);
    return interpreter.run();
}

}  // namespace folior
