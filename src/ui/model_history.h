#pragma once

#include "model/code_model.h"

#include <QObject>
#include <QUndoStack>

#include <functional>

// The undo history of the code model. Each step holds the model before and after one change; a change is
// whatever happens to the model between two commits, so that a field typed into is one step however many
// keys it took, and a spinner arrow held down is one step however often it repeated.
namespace quillmark {

class ModelHistory : public QObject {
    Q_OBJECT

public:
    // Shows a model of the history (undone to or redone) as any change of the model is shown.
    using Restore = std::function<void(const CodeModel&)>;

    // Follows `model`, which outlives the history, and starts at it with nothing to undo.
    ModelHistory(const CodeModel& model, Restore restore, QObject* parent = nullptr);
    ~ModelHistory() override;

    // Forgets every step: the model as it stands is where the history starts.
    void clear();

    // The model as it stands ends a step, when it differs from the model last committed. Within a group the
    // step waits for the group's end.
    void commit();

    // What happens from here to endGroup is one step. The change made before is committed as a step of its
    // own first. Groups may nest; the outermost one makes the step.
    void beginGroup();
    void endGroup();

    // Made, the model has changed since the last commit: an edit is under way.
    bool hasUncommittedChange() const { return _model != _committed; }

    // An edit under way is undone as a step of its own; it leaves nothing to redo.
    bool canUndo() const { return _groupDepth == 0 && (hasUncommittedChange() || _stack.canUndo()); }
    bool canRedo() const { return _groupDepth == 0 && !hasUncommittedChange() && _stack.canRedo(); }

    // The number of steps that can be undone, an edit under way not counted.
    int steps() const { return _stack.index(); }

    // Scope of one step: everything done while it lives.
    class Group {
    public:
        explicit Group(ModelHistory& history) : _history(history) { _history.beginGroup(); }
        ~Group() { _history.endGroup(); }
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        ModelHistory& _history;
    };

public slots:
    void undo();
    void redo();

signals:
    // What can be undone or redone may have changed.
    void changed();
    // The model as it stands is where the history stands: a step ended, or a model was undone or redone to.
    void committed();

private:
    class Change;
    void restore(const CodeModel& model);

    const CodeModel& _model;
    Restore _restore;
    CodeModel _committed;
    QUndoStack _stack;
    int _groupDepth = 0;
    bool _restoring = false;
};

} // namespace quillmark
