#include "input/window/Km1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "input/AcceptChecks.h"
#include "input/HeaderFit.h"
#include "input/LoadCases.h"
#include "input/NumberBoxes.h"
#include "input/Steel.h"
#include "input/SteelTable.h"
#include "input/UserInterface.h"
#include "input/window/HeaderCounter.h"
#include "input/window/HeadersDialog.h"
#include "input/window/KeyboardAccess.h"
#include "input/window/MainWindowPictures.h"
#include "input/window/SheetCatalogueDialog.h"
#include "platform/window/CentreOnScreen.h"
#include "platform/window/PdfViewer.h"

namespace {

constexpr int kWindowWidth = 840;
constexpr int kWindowHeight = 610;
const QSize kSectionPictureSize(330, 330);
const QSize kSupportPictureSize(190, 150);
const QSize kLoadPictureSize(330, 280);
const QSize kSignPictureSize(120, 64);

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

QString Indexed(const char* name, int index) { return QString("%1(%2)").arg(name).arg(index); }

// A frame with its green step number in front of the caption.
QGroupBox* StepFrame(const QString& step, const QString& caption, QWidget* parent) {
    auto* frame = new QGroupBox(step.isEmpty() ? caption : step + " " + caption, parent);
    if (!step.isEmpty()) frame->setStyleSheet("QGroupBox::title { color: #008000; }");
    return frame;
}

QLabel* Picture(const QString& name, const QString& accessibleName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAccessibleName(accessibleName);
    label->setFrameShape(QFrame::Box);
    return label;
}

// A row widget (label, box, unit) shown and hidden as one.
QWidget* Row(QWidget* parent, QLabel* label, QWidget* box, const QString& unit) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label, 1);
    layout->addWidget(box);
    label->setBuddy(box);
    auto* unitLabel = new QLabel(unit, row);
    unitLabel->setMinimumWidth(42);
    layout->addWidget(unitLabel);
    return row;
}

}  // namespace

Step LoadSettings(MainWindowSession& session, UserInterface& ui) {
    const SettingsResult km =
        ReadKmCfg(session.workingFolder / kKmCfgName, session.design, ui, session.locale, &session.extras);
    if (!km.ok) return Stop{km.message};
    const SettingsResult t2 = ReadT2Cfg(session.programFolder / kT2CfgName, session.design);
    if (!t2.ok) return Stop{t2.message};
    // Km.cfg keeps the loads of all three cases but not their count: start
    // with every case that holds a load, so none is silently left out.
    session.design.loadCaseCount = static_cast<std::int16_t>(LoadCaseCountOfLoads(session.design));
    LoadReportTexts(session.reportTexts, session.design.reportLanguage, session.workingFolder, ui);
    return Done{};
}

Step SaveSettings(const MainWindowSession& session, UserInterface& ui) {
    const SettingsResult written =
        WriteSettingsFiles(session.workingFolder / kKmCfgName, session.programFolder / kT2CfgName, session.design,
                           &session.extras.eccentricities);
    if (!written.ok) return Stop{written.message};
    if (written.charactersReplaced) ui.showMessage({kHeaderCharactersText, MessageIcon::Warning, kSettingsCaption});
    return Done{};
}

Km1::Km1(MainWindowSession& session, UserInterface& ui, MainWindowCommands commands, QWidget* parent)
    : QWidget(parent), session_(session), ui_(ui), commands_(std::move(commands)) {
    setObjectName("Km1");
    setWindowTitle(QString::fromUtf8(kMainWindowCaption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kWindowWidth, kWindowHeight);

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("Km1Zakl");
    // Captions with their Alt mnemonics (the '&' is not shown).
    tabs_->addTab(buildGeneralTab(), "&Dane ogólne");
    tabs_->addTab(buildSectionTab(), "&Geometria przekroju");
    tabs_->addTab(buildMemberTab(), "Geometria &elementu");
    tabs_->addTab(buildLoadTab(), "O&bciążenie");
    tabs_->addTab(buildRoofTab(), "Da&ch");
    layout->addWidget(tabs_, 1);
    auto* commandsRow = new QWidget(this);
    buildCommands(commandsRow);
    layout->addWidget(commandsRow);

    showDesign();
    headersTaken_ = {session_.design.header1, session_.design.header2};
    tabs_->setCurrentIndex(0);
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        if (!showingRefusedBox_) refresh();
    });
    refresh();
    // The section window showed what the last Accept read: any later edit of
    // the input makes it stale, and Compute waits for the next Accept. What
    // Compute reads afresh from the boxes itself (the loads and their count,
    // the headers and first page number, the stress limit, the report's
    // language) cannot be stale, so changing a load and computing again needs
    // no new Accept.
    WatchUserEdits(this, ReadAtCompute, [this] {
        compute_.disable();
        computeButton_->setEnabled(false);
    });
    KeepRadioFocusOnChecked(this);
    IgnoreAltLettersInBoxes(this);
}

bool Km1::ReadAtCompute(const QWidget& widget) {
    static const QStringList kPrefixes = {"Text5(", "Text6(", "optObc(", "txtNaz_proj(", "optBezp(", "Jezyk("};
    const QString name = widget.objectName();
    if (name == "Text1" || name == "txtNr_strony") return true;
    for (const QString& prefix : kPrefixes)
        if (name.startsWith(prefix)) return true;
    return false;
}

QLineEdit* Km1::box(const QString& name, QWidget* parent, int width) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFixedWidth(width);
    edit->setAlignment(Qt::AlignRight);
    boxes_[name] = edit;
    return edit;
}

QRadioButton* Km1::option(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    options_[name] = button;
    return button;
}

QWidget* Km1::buildGeneralTab() {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);

    shape_ = new QComboBox(tab);
    shape_->setObjectName("icbProfil");
    shape_->setToolTip("Wybór kształtu profilu");
    shape_->setIconSize(QSize(40, 40));
    const char* shapes[4] = {"Ceownik 4-gięty", "Ceownik 6-gięty(C+)", "Sigma", "Zetownik 4-gięty(Z+)"};
    for (int item = 1; item <= 4; ++item)
        shape_->addItem(QIcon(ShapeSelectorImage(*ShapeCodeFromSelector(item), QSize(40, 40))), shapes[item - 1]);
    connect(shape_, &QComboBox::activated, this, [this] { changeShape(); });
    grid->addWidget(new QLabel("Kształt profilu:", tab), 0, 0);
    grid->addWidget(shape_, 0, 1);

    steel_ = new QComboBox(tab);
    steel_->setObjectName("cmbStal");
    for (int grade = 1; grade <= SteelGradeCount; ++grade) steel_->addItem(Q(SteelEntryText(grade)));
    auto* steelLabel = new QLabel("Stal:", tab);
    steelLabel->setBuddy(steel_);
    grid->addWidget(steelLabel, 1, 0);
    auto* steelRow = new QHBoxLayout;
    steelRow->addWidget(steel_);
    // The strengths of the chosen grade, so the choice can be checked at a glance.
    auto* strengths = new QLabel(tab);
    strengths->setObjectName("lblStal");
    strengths->setTextFormat(Qt::RichText);
    steelRow->addWidget(strengths);
    steelRow->addStretch();
    grid->addLayout(steelRow, 1, 1);
    const auto showStrengths = [strengths](int index) {
        const int grade = index + 1;
        if (!IsSteelGrade(grade) || grade == UserSteelGrade) {
            strengths->setText(grade == UserSteelGrade ? "f<sub>yb</sub>, f<sub>u</sub> wg danych użytkownika" : "");
            return;
        }
        const SteelGrade& g = SteelGradeAt(grade);
        strengths->setText(QString("f<sub>yb</sub> = %1 N/mm², f<sub>u</sub> = %2 N/mm²")
                               .arg(static_cast<double>(g.fyb))
                               .arg(static_cast<double>(g.fu)));
    };
    connect(steel_, &QComboBox::currentIndexChanged, strengths, showStrengths);
    showStrengths(steel_->currentIndex());

    auto* technology = new QGroupBox("Technologia formowania", tab);
    technology->setObjectName("frmTechno");
    auto* techLayout = new QVBoxLayout(technology);
    for (int i = 0; i < 2; ++i) {
        auto* button = option(Indexed("optTechno", i), i == 0 ? "Walcowanie (k=7)" : "Inny sposób (k=5)", technology);
        techLayout->addWidget(button);
        connect(button, &QRadioButton::clicked, this, [this, i] { SelectForming(session_.design, i); });
    }
    grid->addWidget(technology, 2, 0, 1, 2);

    allRadii_ = new QCheckBox("Wszystkie promienie w przekroju są jednakowe", tab);
    allRadii_->setObjectName("chkPromienie");
    connect(allRadii_, &QCheckBox::clicked, this, [this](bool on) {
        session_.design.allRadiiEqual = on ? 1 : 0;
        applyLayout();
    });
    grid->addWidget(allRadii_, 3, 0, 1, 2);

    auto* count = box("Text1", tab, 40);
    connect(count, &QLineEdit::editingFinished, this, [this] {
        MainWindowTexts t = texts();
        TakeLoadCaseCountBox(t, session_.design, session_.locale, ui_);
        showTexts(t);
        applyLayout();
    });
    auto* countRow = new QHBoxLayout;
    auto* countLabel = new QLabel("Liczba przypadków (schematów) obciążenia:", tab);
    countLabel->setBuddy(count);
    countRow->addWidget(countLabel);
    countRow->addWidget(count);
    countRow->addStretch();
    grid->addLayout(countRow, 4, 0, 1, 2);

    for (int i = 0; i < 2; ++i) {
        auto* headerLabel = new QLabel(QString("Nagłówek %1").arg(i + 1), tab);
        grid->addWidget(headerLabel, 5 + i, 0);
        auto* header = new QLineEdit(tab);
        headerLabel->setBuddy(header);
        header->setObjectName(Indexed("txtNaz_proj", i));
        boxes_[header->objectName()] = header;
        auto* headerRow = new QHBoxLayout;
        headerRow->addWidget(header);
        headerRow->addWidget(AddHeaderCounter(header, i + 1));
        grid->addLayout(headerRow, 5 + i, 1, 1, 2);
    }

    auto* language = new QGroupBox("Język wyników", tab);
    language->setObjectName("frmJezyk");
    auto* languageLayout = new QVBoxLayout(language);
    const std::pair<int, const char*> languages[] = {
        {0, "Polski"}, {2, "Angielski"}, {3, "Francuski"}, {4, "Niemiecki"}};
    for (const auto& [code, caption] : languages) {
        auto* button = option(Indexed("Jezyk", code), caption, language);
        languageLayout->addWidget(button);
        // A structured binding is captured through a copy: C++20 allows the
        // binding itself, but not every compiler in use does yet.
        connect(button, &QRadioButton::clicked, this, [this, languageCode = code] { selectLanguage(languageCode); });
        if (code == 3 || code == 4) {  // offered later; kept hidden
            button->setVisible(false);
            button->setEnabled(false);
        }
    }
    languageLayout->addStretch();  // the options together at the top, not spread over the frame
    grid->addWidget(language, 0, 2, 2, 1);

    auto* stability = new QGroupBox("Stateczność miejscowa obliczana  z warunkiem", tab);
    stability->setObjectName("Stat_m");
    auto* stabilityLayout = new QVBoxLayout(stability);
    stabilityLayout->addWidget(
        option("optBezp(0)", "σmax = fyb  (siły wewnętrzne wg teorii I lub II rzędu)", stability));
    stabilityLayout->addWidget(option("optBezp(1)", "σmax < fyb  (siły wewnętrzne wg teorii II rzędu)", stability));
    grid->addWidget(stability, 2, 2, 2, 1);

    // Kept for the stored page number and option; not shown.
    auto* page = box("txtNr_strony", tab, 40);
    page->setVisible(false);
    showIntermediate_ = new QCheckBox("Wyświetlaj wyniki pośrednie (stopień wykorzystania przekroju)", tab);
    showIntermediate_->setObjectName("chkPokaz");
    showIntermediate_->setVisible(false);
    showIntermediate_->setEnabled(false);
    for (const char* name : {"chkPokaz1", "chkNiepokaz"}) {
        auto* hidden = new QCheckBox(tab);
        hidden->setObjectName(name);
        hidden->setVisible(false);
    }
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(1, 1);
    return tab;
}

QWidget* Km1::buildSectionTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    sectionPicture_ = Picture("Picture1", "Rysunek przekroju", tab);
    layout->addWidget(sectionPicture_, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(tab);
        label->setObjectName(Indexed("Label4", i));
        labels_[label->objectName()] = label;
        dimensionRows_[static_cast<std::size_t>(i)] = Row(tab, label, box(Indexed("Text4", i), tab), "mm");
        // Lip last, as the section is read from the web outwards.
        if (i != 6) column->addWidget(dimensionRows_[static_cast<std::size_t>(i)]);
    }
    column->addWidget(dimensionRows_[6]);
    column->addWidget(Row(tab, new QLabel("Grubość ścianki t", tab), box("Text2", tab), "mm"));
    column->addWidget(Row(tab, new QLabel("Promień wewnętrzny r", tab), box("Text3(0)", tab), "mm"));
    for (int i = 1; i <= 5; ++i) {
        radiusRows_[static_cast<std::size_t>(i - 1)] =
            Row(tab, new QLabel(QString("Promień r%1").arg(i), tab), box(Indexed("Text3", i), tab), "mm");
        column->addWidget(radiusRows_[static_cast<std::size_t>(i - 1)]);
    }
    auto* angleLabel = new QLabel("Kąt odgięcia  α", tab);
    angleLabel->setObjectName("Label18");
    bendAngleRow_ = Row(tab, angleLabel, box("Text14", tab), "°");
    column->addWidget(bendAngleRow_);
    column->addStretch();
    auto* note = new QLabel("Proszę wpisywać wymiary zewnętrzne (gabarytowe), a nie osiowe.", tab);
    note->setWordWrap(true);
    note->setStyleSheet("background: #ffff80; color: #800000; padding: 3px;");
    column->addWidget(note);
    layout->addLayout(column, 1);
    return tab;
}

QWidget* Km1::buildMemberTab() {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);

    auto* lengthFrame = StepFrame("1.", "Długość", tab);
    auto* lengthLayout = new QHBoxLayout(lengthFrame);
    auto* lengthLabel = new QLabel("Długość elementu", lengthFrame);
    lengthLabel->setObjectName("Label10(0)");
    labels_["Label10(0)"] = lengthLabel;
    lengthLayout->addWidget(lengthLabel);
    lengthLayout->addWidget(box("Text10(0)", lengthFrame));
    lengthLabel->setBuddy(boxes_.at("Text10(0)"));
    lengthLayout->addWidget(new QLabel("mm", lengthFrame));
    grid->addWidget(lengthFrame, 0, 0);

    auto* xz = new QGroupBox("W płaszczyźnie xz", tab);
    auto* xzLayout = new QVBoxLayout(xz);
    auto* scheme = StepFrame("2.", "Schemat statyczny", xz);
    auto* schemeLayout = new QVBoxLayout(scheme);
    const char* schemes[4] = {"Belka swobodnie podparta", "Przęsło belki dwuprzęsłowej",
                              "Przęsło skrajne belki trzyprzęsłowej", "Przęsło środkowe belki trzyprzęsłowej"};
    for (int i = 0; i < 4; ++i) {
        auto* button = option(Indexed("optSchemat", i), schemes[i], scheme);
        schemeLayout->addWidget(button);
        connect(button, &QRadioButton::clicked, this, [this, i] { SelectScheme(session_.design, i); });
    }
    xzLayout->addWidget(scheme);
    auto* muRow = new QHBoxLayout;
    auto* muLabel = new QLabel("Współczynnik wyboczeniowy μy", xz);
    muRow->addWidget(muLabel);
    muRow->addWidget(box("Text11(0)", xz, 60));
    muLabel->setBuddy(boxes_.at("Text11(0)"));
    auto* mu = new QPushButton("μ ...", xz);
    mu->setObjectName("cmdWspolmi");
    mu->setToolTip("Współczynniki długości wyboczeniowej");
    mu->setFixedWidth(60);
    connect(mu, &QPushButton::clicked, this, [this] { RunBucklingLengthNotice(this); });
    muRow->addWidget(mu);
    xzLayout->addLayout(muRow);
    grid->addWidget(xz, 1, 0, 2, 1);

    auto* xy = new QGroupBox("W plaszczyźnie xy", tab);
    auto* xyLayout = new QVBoxLayout(xy);
    auto* braces = StepFrame("3.", "Liczba stężeń", xy);
    auto* bracesLayout = new QHBoxLayout(braces);
    for (int i = 0; i < 4; ++i) {
        auto* button = option(Indexed("optStezenia", i), i == 0 ? "0 (brak stężeń)" : QString::number(i), braces);
        bracesLayout->addWidget(button);
        connect(button, &QRadioButton::clicked, this, [this, i] {
            SelectBracing(session_.design, i);
            applyLayout();
        });
    }
    xyLayout->addWidget(braces);
    auto* spacingLabel = new QLabel("Rozstaw stężeń", xy);
    spacingLabel->setObjectName("Label12");
    labels_["Label12"] = spacingLabel;
    auto* spacing = box("Text12", xy);
    spacingLabel->setBuddy(spacing);
    connect(spacing, &QLineEdit::editingFinished, this, [this] {
        if (!boxes_["Text12"]->isEnabled()) return;
        MainWindowTexts t = texts();
        TakeBracingSpacingBox(t, session_.design, session_.locale, ui_);
        showTexts(t);
    });
    auto* spacingRow = new QHBoxLayout;
    spacingRow->addWidget(spacingLabel);
    spacingRow->addWidget(spacing);
    auto* unit = new QLabel("mm", xy);
    unit->setObjectName("Label12mm");
    labels_["Label12mm"] = unit;
    spacingRow->addWidget(unit);
    spacingRow->addStretch();
    xyLayout->addLayout(spacingRow);
    grid->addWidget(xy, 3, 0);

    auto* support = StepFrame("4.", "Zamocowanie elementu", tab);
    auto* supportLayout = new QGridLayout(support);
    for (int i = 0; i < 2; ++i) {
        auto* button = option(Indexed("optPodparcie", i), i == 0 ? "Poprzez półkę" : "Poprzez środnik", support);
        supportLayout->addWidget(button, i, 0);
        connect(button, &QRadioButton::clicked, this, [this, i] { selectSupport(i); });
    }
    checkSupport_ = new QCheckBox("Sprawdź nośność na poporze", support);
    checkSupport_->setObjectName("chkSpraw_podp");
    supportLayout->addWidget(checkSupport_, 2, 0);
    supportPicture_ = Picture("Picture5", "Rysunek podparcia", support);
    supportLayout->addWidget(supportPicture_, 0, 1, 3, 1);
    grid->addWidget(support, 0, 1, 2, 1);

    auto* position = StepFrame("5.", "Położenie", tab);
    auto* positionLayout = new QVBoxLayout(position);
    for (int i = 0; i < 2; ++i) {
        auto* button = option(Indexed("optSkrajne", i), i == 0 ? "Płatew skrajna" : "Płatew pośrednia", position);
        positionLayout->addWidget(button);
        connect(button, &QRadioButton::clicked, this,
                [this, i] { session_.design.purlinPosition = static_cast<std::int16_t>(i); });
    }
    grid->addWidget(position, 2, 1, 2, 1, Qt::AlignTop);
    grid->setRowStretch(4, 1);
    return tab;
}

QWidget* Km1::buildLoadTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    auto* table = new QVBoxLayout;
    constexpr int kRowLabelWidth = 110;
    constexpr int kLoadBoxWidth = 80;
    auto* header = new QWidget(tab);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addSpacing(kRowLabelWidth);
    for (const char* caption : {"q<sub>gr</sub> [kN/m]", "q<sub>ss</sub> [kN/m]", "N [kN]"}) {
        auto* label = new QLabel(caption, header);
        label->setFixedWidth(kLoadBoxWidth);
        label->setAlignment(Qt::AlignCenter);
        if (QString(caption).startsWith("N")) label->setToolTip("Siła podłużna ");
        headerLayout->addWidget(label);
    }
    headerLayout->addStretch();
    table->addWidget(header);
    for (int k = 1; k <= 3; ++k) {
        auto* row = new QWidget(tab);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        auto* name = new QLabel(QString("%1. schemat obc.").arg(k), row);
        name->setFixedWidth(kRowLabelWidth - rowLayout->spacing());
        rowLayout->addWidget(name);
        rowLayout->addWidget(box(Indexed("Text6", k - 1), row, kLoadBoxWidth));
        rowLayout->addWidget(box(Indexed("Text6", k + 2), row, kLoadBoxWidth));
        auto* axial = box(Indexed("Text5", k - 1), row, kLoadBoxWidth);
        // A table without a label per box: the name says column and row.
        const QString rowName = name->text();
        boxes_.at(Indexed("Text6", k - 1))->setAccessibleName("q gr [kN/m], " + rowName);
        boxes_.at(Indexed("Text6", k + 2))->setAccessibleName("q ss [kN/m], " + rowName);
        axial->setAccessibleName("N [kN], " + rowName);
        axial->setToolTip("Siła podłużna ");
        rowLayout->addWidget(axial);
        rowLayout->addStretch();
        // The load point choice is kept in the settings but not offered.
        auto* hidden = new QGroupBox(row);
        hidden->setObjectName(Indexed("frmCharObcy", k - 1));
        auto* group = new QButtonGroup(hidden);
        for (int j = 0; j < 3; ++j) {
            const int index = 3 * (k - 1) + j;
            auto* button = option(Indexed("optObc", index), QString::number(j), hidden);
            group->addButton(button);
            connect(button, &QRadioButton::clicked, this, [this, index] {
                session_.design.loadPointOption[static_cast<std::size_t>(index / 3)] =
                    static_cast<std::int16_t>(index % 3);
            });
        }
        hidden->setVisible(false);
        hidden->setEnabled(false);
        loadRows_[static_cast<std::size_t>(k - 1)] = row;
        table->addWidget(row);
    }
    table->addStretch();
    layout->addLayout(table, 1);
    loadPicture_ = Picture("Picture9", "Rysunek obciążenia", tab);
    loadPicture_->setFixedSize(kLoadPictureSize + QSize(2, 2));
    loadPicture_->setToolTip("Kierunek działania siły Qy nie ma znaczenia dla znaku współrzędnej jej przyłożenia");
    layout->addWidget(loadPicture_, 0, Qt::AlignTop);
    return tab;
}

QWidget* Km1::buildRoofTab() {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    const struct {
        const char* name;
        const char* label;
        const char* unit;
    } rows[] = {{"Text16", "Grubość blachy poszycia", "mm"},
                {"Text13", "Wysokość fałdy poszycia", "mm"},
                {"Text3(6)", "Rozstaw płatwi", "mm"},
                {"Text4(7)", "Szerokość połaci dachu", "mm"},
                {"Text4(9)", "Moment bezwładności blachy", "cm⁴/m"},
                {"Text4(10)", "Pochylenie połaci dachu", "%"},
                {"Text4(8)", "Rozstaw łączników wzdłuż fałdy", "mm"}};
    auto* values = new QVBoxLayout;
    for (const auto& row : rows)
        values->addWidget(Row(tab, new QLabel(QString::fromUtf8(row.label), tab), box(row.name, tab, 80), row.unit));
    values->addStretch();
    grid->addLayout(values, 0, 0, 2, 1);

    auto* fasteners = new QGroupBox("Łączniki", tab);
    fasteners->setObjectName("frmFalda");
    auto* fastenerLayout = new QVBoxLayout(fasteners);
    for (int i = 0; i < 2; ++i) {
        auto* button = option(Indexed("optFalda", i), i == 0 ? "w każdej fałdzie" : "w co drugiej fałdzie", fasteners);
        fastenerLayout->addWidget(button);
        connect(button, &QRadioButton::clicked, this, [this, i] { SelectFastenerPattern(session_.design, i); });
    }
    grid->addWidget(fasteners, 0, 1);

    auto* catalogues = new QGroupBox("Katalogi blach", tab);
    catalogues->setObjectName("frmKatalogi");
    auto* catalogueLayout = new QVBoxLayout(catalogues);
    const char* makers[4] = {"Bl. Pruszyński", "Balex", "BudMat", "Blachprofil 2"};
    for (int i = 0; i < 4; ++i) {
        auto* button = option(Indexed("optKatalog", i), makers[i], catalogues);
        catalogueLayout->addWidget(button);
        connect(button, &QRadioButton::clicked, this,
                [this, i] { session_.design.sheetCatalogue = static_cast<std::int16_t>(i); });
    }
    auto* open = new QPushButton("Katalog blach ...", catalogues);
    open->setObjectName("cmdKatalog_bl");
    connect(open, &QPushButton::clicked, this, [this] { openCatalogue(); });
    catalogueLayout->addWidget(open);
    grid->addWidget(catalogues, 1, 1);

    auto* roof = Picture("Picture3", "Rysunek dachu", tab);
    roof->setPixmap(RoofPicture(QSize(360, 190)));
    grid->addWidget(roof, 2, 0, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(3, 1);
    return tab;
}

void Km1::buildCommands(QWidget* host) {
    auto* layout = new QHBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto command = [&](const char* name, const char* caption) {
        auto* button = new QPushButton(caption, host);
        button->setObjectName(name);
        button->setMinimumSize(110, 34);
        layout->addWidget(button);
        return button;
    };
    connect(command("cmdExit", "&Koniec"), &QPushButton::clicked, this, [this] { exitCommand(); });
    connect(command("cmdAkcept", "&Akceptuj"), &QPushButton::clicked, this, [this] { acceptCommand(); });
    connect(command("Command1", "&Pomoc"), &QPushButton::clicked, this, [this] { help(); });
    computeButton_ = command("cmdOblicz", "&Oblicz");
    computeButton_->setEnabled(false);
    connect(computeButton_, &QPushButton::clicked, this, [this] { computeCommand(); });
    if (commands_.loadTable)
        connect(command("cmdTablica", "&Tablica obciążeń"), &QPushButton::clicked, this, [this] {
            DesignInput design = session_.design;
            ChangeShape(design, shape_->currentIndex() + 1);
            commands_.loadTable(this, texts(), design, ui_);
        });
    layout->addStretch();
    signPicture_ = Picture("Picture4(5)", "Kliknij w obrazek, aby zmienić grafikę", host);
    signPicture_->setToolTip("Kliknij w obrazek, aby zmienić grafikę");
    signPicture_->installEventFilter(this);
    layout->addWidget(signPicture_);
}

MainWindowTexts Km1::texts() const {
    MainWindowTexts t;
    const auto text = [this](const QString& name) { return S(boxes_.at(name)->text()); };
    t.Text1 = text("Text1");
    t.Text2 = text("Text2");
    for (int i = 0; i < 7; ++i) t.Text3[static_cast<std::size_t>(i)] = text(Indexed("Text3", i));
    for (int i = 0; i < 11; ++i) t.Text4[static_cast<std::size_t>(i)] = text(Indexed("Text4", i));
    for (int i = 0; i < 3; ++i) t.Text5[static_cast<std::size_t>(i)] = text(Indexed("Text5", i));
    for (int i = 0; i < 6; ++i) t.Text6[static_cast<std::size_t>(i)] = text(Indexed("Text6", i));
    t.Text10 = text("Text10(0)");
    t.Text11 = text("Text11(0)");
    t.Text12 = text("Text12");
    t.Text13 = text("Text13");
    t.Text14 = text("Text14");
    t.Text16 = text("Text16");
    t.txtNaz_proj = {text("txtNaz_proj(0)"), text("txtNaz_proj(1)")};
    t.txtNr_strony = text("txtNr_strony");
    t.chkPokaz = showIntermediate_->isChecked();
    t.chkSpraw_podp = checkSupport_->isChecked();
    t.optBezp = options_.at("optBezp(1)")->isChecked() ? 1 : 0;
    t.cmbStal = steel_->currentIndex();
    return t;
}

void Km1::showTexts(const MainWindowTexts& t) {
    const auto set = [this](const QString& name, const std::string& value) {
        QLineEdit* edit = boxes_.at(name);
        if (edit->text() != Q(value)) edit->setText(Q(value));
    };
    set("Text1", t.Text1);
    set("Text2", t.Text2);
    for (int i = 0; i < 7; ++i) set(Indexed("Text3", i), t.Text3[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 11; ++i) set(Indexed("Text4", i), t.Text4[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 3; ++i) set(Indexed("Text5", i), t.Text5[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 6; ++i) set(Indexed("Text6", i), t.Text6[static_cast<std::size_t>(i)]);
    set("Text10(0)", t.Text10);
    set("Text11(0)", t.Text11);
    set("Text12", t.Text12);
    set("Text13", t.Text13);
    set("Text14", t.Text14);
    set("Text16", t.Text16);
    set("txtNaz_proj(0)", t.txtNaz_proj[0]);
    set("txtNaz_proj(1)", t.txtNaz_proj[1]);
    set("txtNr_strony", t.txtNr_strony);
}

void Km1::showDesign() {
    DesignInput& d = session_.design;
    const MainWindowTexts t = ShowDesignInput(d, session_.locale);
    showTexts(t);
    options_.at(t.optBezp == 1 ? "optBezp(1)" : "optBezp(0)")->setChecked(true);
    if (const int item = SelectorFromShapeCode(d.shapeCode); item != 0) shape_->setCurrentIndex(item - 1);
    allRadii_->setChecked(d.allRadiiEqual == 1);
    ChangeShape(d, shape_->currentIndex() + 1);
    showIntermediate_->setChecked(t.chkPokaz);
    if (d.bracingCount >= 0 && d.bracingCount <= 3)
        options_.at(Indexed("optStezenia", d.bracingCount))->setChecked(true);
    options_.at(d.formingK == 5 ? "optTechno(1)" : "optTechno(0)")->setChecked(true);
    steel_->setCurrentIndex(t.cmbStal);
    options_.at(d.supportType == 0 ? "optPodparcie(0)" : "optPodparcie(1)")->setChecked(true);
    checkSupport_->setChecked(t.chkSpraw_podp);
    options_.at(d.fastenerPattern == 1 ? "optFalda(1)" : "optFalda(0)")->setChecked(true);
    options_.at(d.purlinPosition == 1 ? "optSkrajne(1)" : "optSkrajne(0)")->setChecked(true);
    if (d.sheetCatalogue >= 0 && d.sheetCatalogue <= 3)
        options_.at(Indexed("optKatalog", d.sheetCatalogue))->setChecked(true);
    if (d.staticScheme % 100 == 0 && d.staticScheme >= 100 && d.staticScheme <= 400)
        options_.at(Indexed("optSchemat", d.staticScheme / 100 - 1))->setChecked(true);
    for (int k = 0; k < 3; ++k) {
        const int choice = d.loadPointOption[static_cast<std::size_t>(k)];
        if (choice >= 0 && choice <= 2) options_.at(Indexed("optObc", 3 * k + choice))->setChecked(true);
    }
    const int language = EffectiveReportLanguage(d.reportLanguage);
    options_.at(Indexed("Jezyk", language))->setChecked(true);
    applyLayout();
}

void Km1::applyLayout() {
    const DesignInput& d = session_.design;
    const MainWindowLayout layout = MainWindowLayoutOf(d);
    for (std::size_t i = 0; i < 7; ++i) {
        dimensionRows_[i]->setVisible(layout.dimensions[i].visible);
        labels_.at(Indexed("Label4", static_cast<int>(i)))->setText(Q(layout.dimensions[i].label));
    }
    for (int i = 0; i < 5; ++i) radiusRows_[static_cast<std::size_t>(i)]->setVisible(i < layout.separateRadiiShown);
    bendAngleRow_->setVisible(layout.bendAngleShown);
    allRadii_->setEnabled(layout.allRadiiBoxEnabled);
    for (int k = 0; k < 3; ++k) loadRows_[static_cast<std::size_t>(k)]->setVisible(k < layout.loadRowsShown);

    options_.at("optPodparcie(0)")->setEnabled(layout.flangeSupportEnabled);
    options_.at(d.supportType == 0 ? "optPodparcie(0)" : "optPodparcie(1)")->setChecked(true);
    checkSupport_->setEnabled(layout.supportCheckEnabled);
    if (!layout.supportCheckEnabled) checkSupport_->setChecked(false);
    labels_.at("Label10(0)")->setText("Długość elementu");
    for (const char* name : {"Label12", "Label12mm"}) labels_.at(name)->setEnabled(layout.bracingSpacingEnabled);
    boxes_.at("Text12")->setEnabled(layout.bracingSpacingEnabled);

    sectionPicture_->setPixmap(
        SectionPicture(d.shapeCode, layout.sectionList == SectionPictureList::EqualRadii, kSectionPictureSize));
    supportPicture_->setPixmap(
        SupportPicture(layout.supportPicture, layout.supportList == SupportPictureList::Flange, kSupportPictureSize));
    loadPicture_->setPixmap(LoadPicture(layout.loadPicture, kLoadPictureSize));
    signPicture_->setPixmap(SignPicture(layout.signPicture, kSignPictureSize));
    computeButton_->setEnabled(compute_.enabled());
    NameBoxesByTheirLabels(this);  // the dimension labels follow the shape
}

void Km1::refresh() {
    MainWindowTexts t = texts();
    // Each refused box was told as the refresh read it; Compute waits for
    // the next Accept whatever the outcome.
    TellStop(ui_, RefreshInput(t, session_.design, session_.locale, ui_));
    showTexts(t);
    compute_.refreshed();
    applyLayout();
}

void Km1::changeShape() {
    ChangeShape(session_.design, shape_->currentIndex() + 1);
    applyLayout();
    refresh();
}

void Km1::selectSupport(int option) {
    // The check box is enabled again for the flange but left as the user set
    // it: a check the user did not ask for would add the r/t condition.
    SelectSupport(session_.design, option);
    applyLayout();
}

void Km1::selectLanguage(int option) {
    session_.design.reportLanguage = static_cast<std::int16_t>(option);
    if (EffectiveReportLanguage(option) != session_.reportTexts.loadedLanguage)
        LoadReportTexts(session_.reportTexts, option, session_.workingFolder, ui_);
}

void Km1::openCatalogue() {
    const MainWindowTexts before = texts();
    RunSheetCatalogueDialog(this, session_.programFolder, session_.design, ui_, session_.locale);
    const char sep = session_.locale.decimalSeparator;
    boxes_.at("Text13")->setText(Q(FormatPattern(session_.design.ribHeight, "###0.0", sep)));
    boxes_.at("Text16")->setText(Q(FormatPattern(session_.design.sheetThickness, "##0.00", sep)));
    boxes_.at("Text4(9)")->setText(Q(FormatPattern(session_.design.sheetInertia, "## ### ##0", sep)));
    // A sheet taken from the catalogue changes the shear stiffness the
    // section window showed, as typing the values would.
    if (texts() != before) {
        compute_.disable();
        computeButton_->setEnabled(false);
    }
}

bool Km1::refuseUnreadableBox(const std::vector<std::string>& boxes) {
    const auto refused = FirstUnreadableBox(texts(), boxes, session_.locale);
    if (!refused) return false;
    ui_.showMessage(refused->notice);
    QLineEdit* edit = boxes_.at(Q(refused->box));
    // Show the box's tab without the refresh a tab change runs: the refresh
    // would read the refused box again.
    for (QWidget* w = edit; w; w = w->parentWidget()) {
        if (const int tab = tabs_->indexOf(w); tab >= 0) {
            showingRefusedBox_ = true;
            tabs_->setCurrentIndex(tab);
            showingRefusedBox_ = false;
            break;
        }
    }
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return true;
}

void Km1::acceptCommand() {
    compute_.disable();
    applyLayout();
    if (refuseUnreadableBox(AcceptNumberBoxes(texts(), session_.design, session_.locale))) return;
    const MainWindowTexts t = texts();
    InputEnvironment env{session_.locale, session_.programFolder / kUserSteelFileName};
    if (const Step accepted = AcceptInput(t, session_.design, env, ui_); !accepted.ok()) {
        TellStop(ui_, accepted);
        return;
    }
    if (commands_.openSection && commands_.openSection(this, session_.design, ui_)) compute_.sectionConfirmed();
    applyLayout();
}

void Km1::computeCommand() {
    if (!compute_.enabled() || !commands_.compute) return;
    if (refuseUnreadableBox(ComputeNumberBoxes(texts(), session_.design, session_.locale))) return;
    ChangeShape(session_.design, shape_->currentIndex() + 1);
    MainWindowTexts t = texts();
    // The computation takes the headers from their boxes; from here on only the
    // results window's header dialog changes them.
    session_.design.header1 = t.txtNaz_proj[0];
    session_.design.header2 = t.txtNaz_proj[1];
    headersTaken_ = t.txtNaz_proj;
    headerfit::TellHeadersThatDoNotFit(session_.design.header1, session_.design.header2, ui_);
    const ComputeAnswer answer = commands_.compute(this, t, session_.design, ui_);
    // The results window's header dialog may have changed the headers and
    // the page number: the boxes show what the user typed last, so the next
    // Compute reads it.
    t.txtNaz_proj = {session_.design.header1, session_.design.header2};
    t.txtNr_strony = std::to_string(session_.design.firstPageNumber);
    headersTaken_ = t.txtNaz_proj;
    showTexts(t);
    // The computation began with a refresh: Compute waits for the next Accept.
    compute_.refreshed();
    applyLayout();
    if (answer.eccentricities) session_.extras.eccentricities = *answer.eccentricities;
    if (answer.endProgram) {
        // The results window has written the settings on its way out.
        leaving_ = true;
        close();
    }
}

bool Km1::exitCommand() {
    MainWindowTexts typed = texts();
    // The header dialog of the results window changes the design's headers and
    // page number behind these boxes: a header box left as the computation
    // took it does not undo that change.
    for (std::size_t i = 0; i < 2; ++i)
        if (typed.txtNaz_proj[i] == headersTaken_[i])
            typed.txtNaz_proj[i] = i == 0 ? session_.design.header1 : session_.design.header2;
    typed.txtNr_strony = std::to_string(session_.design.firstPageNumber);
    KeepTypedValues(typed, session_.design, session_.locale);
    const Step saved = SaveSettings(session_, ui_);
    TellStop(ui_, saved);
    if (!saved.ok() && !ui_.askOkCancel({kSettingsNotSavedQuestion, MessageIcon::Question, kSettingsCaption}))
        return false;
    leaving_ = true;
    close();
    return true;
}

void Km1::help() {
    if (commands_.help) {
        commands_.help(this);
        return;
    }
    // Our own viewer: the guide opens whether or not the desktop has one.
    const std::filesystem::path brochure = session_.programFolder / kBrochurePath;
    if (!OpenPdfViewer(this, brochure, QString::fromUtf8(kGuideCaption)))
        ui_.showMessage({kNoBrochureText + brochure.string(), MessageIcon::Error, kSettingsCaption});
}

void Km1::closeEvent(QCloseEvent* event) {
    if (leaving_ || exitCommand()) {
        event->accept();
        return;
    }
    event->ignore();
}

void Km1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    CentreOnScreen(this);
}

bool Km1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == signPicture_ &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        AdvanceSignPicture(session_.design);
        applyLayout();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
