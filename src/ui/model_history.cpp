#include "ui/model_history.h"

#include <QScopeGuard>
#include <QUndoCommand>

#include <utility>

namespace quillmark {

// One step: the model before and after it.
class ModelHistory::Change : public QUndoCommand {
public:
    Change(ModelHistory& history, CodeModel before, CodeModel after)
        : _history(history), _before(std::move(before)), _after(std::move(after))
    {}

    void undo() override { _history.restore(_before); }

    // The stack redoes a step as it is pushed; the model is already there then.
    void redo() override
    {
        if (_pushed) _history.restore(_after);
        _pushed = true;
    }

private:
    ModelHistory& _history;
    CodeModel _before;
    CodeModel _after;
    bool _pushed = false;
};

ModelHistory::ModelHistory(const CodeModel& model, Restore restore, QObject* parent)
    : QObject(parent), _model(model), _restore(std::move(restore)), _committed(model)
{
    connect(&_stack, &QUndoStack::indexChanged, this, &ModelHistory::changed);
}

ModelHistory::~ModelHistory()
{
    // The stack empties itself as it goes, and says so: nobody is to hear that from a history half gone.
    _stack.blockSignals(true);
}

void ModelHistory::clear()
{
    _stack.clear();
    _committed = _model;
    emit changed();
    emit committed();
}

void ModelHistory::commit()
{
    // Showing a model of the history draws it, and the drawing's model (the same one, unless the field
    // rules had more to do) is where the history stands once restore is done: no new step, and what was
    // undone stays redoable.
    if (_restoring) return;
    if (_groupDepth > 0) return;
    if (_model != _committed) {
        CodeModel before = std::exchange(_committed, _model);
        _stack.push(new Change(*this, std::move(before), _model));
    }
    emit committed();
}

void ModelHistory::beginGroup()
{
    if (_groupDepth == 0) commit();
    ++_groupDepth;
    if (_groupDepth == 1) emit changed();
}

void ModelHistory::endGroup()
{
    if (_groupDepth == 0) return;
    if (--_groupDepth > 0) return;
    commit();
    emit changed();
}

void ModelHistory::undo()
{
    if (_groupDepth > 0) return;
    commit();
    if (_stack.canUndo()) _stack.undo();
}

void ModelHistory::redo()
{
    if (canRedo()) _stack.redo();
}

void ModelHistory::restore(const CodeModel& model)
{
    {
        _restoring = true;
        const auto done = qScopeGuard([this] {
            _committed = _model;
            _restoring = false;
        });
        _committed = model;
        _restore(model);
    }
    emit committed();
}

} // namespace quillmark
