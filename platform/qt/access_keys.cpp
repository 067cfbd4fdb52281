#include "platform/qt/access_keys.h"

#include <QAction>
#include <QSet>

QStringList with_access_keys(const QStringList& captions) {
  QSet<QString> taken;
  QStringList result;
  for (const QString& caption : captions) {
    QString marked;
    bool chosen = false;
    for (const QChar ch : caption) {
      if (ch == u'&') {
        marked += u"&&";
        continue;
      }
      if (!chosen && ch.isLetterOrNumber() && !taken.contains(QString(ch).toUpper())) {
        taken.insert(QString(ch).toUpper());
        marked += u'&';
        chosen = true;
      }
      marked += ch;
    }
    result << marked;
  }
  return result;
}

void assign_access_keys(const QList<QAction*>& actions) {
  QStringList captions;
  for (const QAction* a : actions) captions << a->text();
  const QStringList marked = with_access_keys(captions);
  for (qsizetype i = 0; i < actions.size(); ++i) actions[i]->setText(marked[i]);
}
