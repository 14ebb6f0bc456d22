#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace korvald {

// A label that names a field: its access letter takes the keyboard focus to the field.
QLabel* FieldLabel(const QString& text, QWidget* field, QWidget* parent = nullptr);

// Gives every caption of the window that takes an access letter and has none yet (a label that
// names a field, a button) one that no other of them uses, nor looks like: a Cyrillic letter and
// a Latin one of the same shape count as one. A caption keeps its letters; only the mark before
// one is added. The preferred letter starts a word, the first word first. The letters of the
// menu bar of `around`, the window this one stands in, are left to the menus.
void AddAccessLetters(QWidget* window, QWidget* around = nullptr);

} // namespace korvald
