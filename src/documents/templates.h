#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Templates: Quillmark documents kept in a "Templates" folder, listed in the Formats menu.
namespace quillmark {

struct TemplateEntry {
    QString name; // the file name, shown as the menu item's text
    QString path;
};

// The folders searched: "Templates" beside the executable, then the user's own
// "$XDG_DATA_HOME/Quillmark/Templates" (~/.local/share/Quillmark/Templates when XDG_DATA_HOME is not set).
QStringList TemplateFolders();

// The documents in `folders`, in name order within each folder. A file counts as a template by its content
// (a DOS EPS document carrying Quillmark settings), read from its first bytes only. Only regular files, or
// links that lead to one, are looked at: folders, pipes, devices, links to any of them, unreadable entries
// and files that vanish during the scan are skipped, and the scan never waits on any of them.
QList<TemplateEntry> ScanTemplates(const QStringList& folders);

} // namespace quillmark
