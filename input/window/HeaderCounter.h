#pragma once

class QLabel;
class QLineEdit;

// A counter beside a header box: how much of header `line` (1 or 2) fits its
// cell of the report's page frame, as "used / capacity" in average
// characters (input/HeaderFit.h), red with a tool tip once the header is too
// long. It follows every change of the box. Named "HeaderFit1" or
// "HeaderFit2"; its parent is the box's parent.
QLabel* AddHeaderCounter(QLineEdit* box, int line);
