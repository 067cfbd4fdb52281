#pragma once
// The access keys of platform/access_keys.h, marked in Qt's way: '&' before the chosen character,
// and any '&' of the caption itself doubled.
#include <QList>
#include <QStringList>

class QAction;

QStringList with_access_keys(const QStringList& captions);

// Rewrites the texts of one menu's actions with their access keys marked.
void assign_access_keys(const QList<QAction*>& actions);
