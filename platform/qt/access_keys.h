#pragma once
// Access keys chosen the way the classic menus choose them: within one menu each item, in order,
// takes the first letter or digit of its caption that no earlier item has taken.
#include <QList>
#include <QStringList>

class QAction;

QStringList with_access_keys(const QStringList& captions);

// Rewrites the texts of one menu's actions with their access keys marked.
void assign_access_keys(const QList<QAction*>& actions);
