#pragma once

#include <functional>

class QWidget;

// Keyboard and edit habits shared by the input windows.

// Tab enters a group of option buttons on its checked button (never on an
// unchecked one, where Space would change the choice); the arrow keys still
// move within the group. Applies to every radio button under `root`, now and
// whenever a button's check changes.
void KeepRadioFocusOnChecked(QWidget* root);

// Alt with a letter that no mnemonic takes is dropped in every line edit
// under `root` instead of typing the letter. Ctrl+Alt (AltGr on some
// systems) still types, so Polish letters stay reachable.
void IgnoreAltLettersInBoxes(QWidget* root);

// Calls `edited` whenever the user edits a box, chooses in a list or clicks
// a check box or option button under `root` (changes made by the program
// itself are not edits), except for the widgets `ignored` names.
void WatchUserEdits(QWidget* root, const std::function<bool(const QWidget&)>& ignored,
                    const std::function<void()>& edited);

// Every box under `root` that a label names (its buddy) takes the label's
// text, without mnemonic marks, as its accessible name, so screen readers
// and automation over the accessibility bus find it by its caption.
void NameBoxesByTheirLabels(QWidget* root);
