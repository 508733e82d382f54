#include "ui/ProgramListComponent.h"

#include "data/DataChangeBroadcaster.h"
#include "data/SelectedProgramStatus.h"
#include "ui/DragCopyTarget.h"
#include "ui/DragInsertOrder.h"
#include "ui/PresetDataDragItem.h"
#include "ui/ProgramListDragItem.h"

namespace xTV200_ui
{
namespace
{
enum DropKinds
{
    noDrop = 0,
    programDrop = 1,
    presetDrop = 2
};
} // namespace

ProgramListComponent::ProgramListComponent (ui::ProgramListViewInterface& viewToUse,
                                            ui::ProgramListControllerInterface& controllerToUse)
    : view (viewToUse), controller (controllerToUse)
{
    list.setModel (this);
    list.setListener (this);
    list.setName ("ProgramList");
    addAndMakeVisible (list);

    auto& header = list.getHeader();
    for (int columnId = 1; columnId <= view.getNumColumns(); ++columnId)
        header.addColumn (view.getColumnName (columnId), columnId, view.getColumnWidth (columnId),
                          view.getColumnMinimumWidth (columnId), -1, view.getColumnPropertyFlags (columnId));
    header.setPopupMenuActive (false);
    list.setMultipleSelectionEnabled (true);

    setSize (600, 400);

    rebuildRows();
    showSelectedSlots();

    data::DataChangeBroadcaster::getInstance()->addObserver (this);
    ui::SelectedProgramStatus::getInstance()->addObserver (this);
}

ProgramListComponent::~ProgramListComponent()
{
    if (auto* status = ui::SelectedProgramStatus::getInstanceWithoutCreating())
        status->removeObserver (this);
    if (auto* broadcaster = data::DataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeObserver (this);

    list.setModel (nullptr);
}

void ProgramListComponent::setDragNames (const juce::String& programName, const juce::String& presetName)
{
    programDragName = programName;
    presetDragName = presetName;
}

void ProgramListComponent::setMarkerColours (juce::Colour insertMarker, juce::Colour copyTarget)
{
    insertMarkerColour = insertMarker;
    copyTargetColour = copyTarget;
    list.repaint();
}

void ProgramListComponent::setRowHeight (int height)
{
    list.setRowHeight (juce::jmax (1, height));
}

void ProgramListComponent::setRowFilter (std::function<bool (int slot)> isShown)
{
    rowFilter = std::move (isShown);
    refresh();
}

void ProgramListComponent::setEmptyListHint (const juce::String& hint)
{
    emptyListHint = hint;
    repaint();
}

void ProgramListComponent::refresh()
{
    rebuildRows();
    showSelectedSlots();
    list.repaint();
    repaint();
}

void ProgramListComponent::rebuildRows()
{
    // The rows' selection would otherwise be cut to the new number of rows
    // and reported as a selection of other slots.
    const juce::ScopedValueSetter<bool> rebuilding (isRebuildingRows, true);
    list.setSelectedRows ({}, juce::dontSendNotification);
    rowMap.rebuild (view.getNumRows(), rowFilter);
    list.updateContent();
}

void ProgramListComponent::showSelectedSlots()
{
    auto& status = *ui::SelectedProgramStatus::getInstance();

    // Anything but what this list put there last was chosen elsewhere.
    if (status.getSelection() != shownSelection)
    {
        chosenSelection = status.getSelection();

        // Another window that selects a slot wants it seen; the callback
        // lifts the filter, which shows the selection again through here.
        if (onChosenSlotHidden != nullptr && rowMap.toRows (chosenSelection).size() < chosenSelection.size())
        {
            onChosenSlotHidden();
            return;
        }
    }

    const auto shownRows = rowMap.toRows (chosenSelection);
    selectRows (shownRows, juce::dontSendNotification);
    shownSelection = rowMap.toSlots (shownRows);

    // What the edit commands act on must be what the list shows selected.
    if (shownSelection != status.getSelection())
    {
        status.setSelection (shownSelection);
        controller.selectionChanged();
    }
}

void ProgramListComponent::paintOverChildren (juce::Graphics& g)
{
    if (rowMap.getNumRows() > 0 || emptyListHint.isEmpty())
        return;

    const auto area = getLocalBounds().withTrimmedTop (list.getHeaderHeight()).reduced (12);
    g.setColour (juce::Colours::grey);
    g.setFont (juce::Font (15.0f));
    g.drawFittedText (emptyListHint, area.withHeight (60), juce::Justification::centred, 3);
}

void ProgramListComponent::resized()
{
    list.setBounds (getLocalBounds());
}

int ProgramListComponent::getNumRows()
{
    return rowMap.getNumRows();
}

void ProgramListComponent::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected)
{
    view.paintRowBackground (g, rowMap.getSlot (row), width, height, selected);

    if (list.isDragOver())
        paintDragMarker (g, row, width, height);
}

void ProgramListComponent::paintDragMarker (juce::Graphics& g, int row, int width, int height)
{
    if (dropKind == presetDrop || isCopyModifierDown())
    {
        if (row == list.getTargetRow())
            g.fillAll (copyTargetColour);
        return;
    }

    const auto numRows = getNumRows();
    const auto insertIndex = list.getInsertIndex();

    if (insertIndex < 0 || row != juce::jmin (insertIndex, numRows - 1))
        return;

    g.setColour (insertMarkerColour);
    g.fillRect (0, insertIndex < numRows ? 0 : height - 2, width, 2);
}

void ProgramListComponent::paintCell (juce::Graphics& g, int row, int columnId, int width, int height,
                                      bool selected)
{
    if (const auto slot = rowMap.getSlot (row); slot >= 0)
        view.paintCell (g, slot, columnId, width, height, selected);
}

juce::Component* ProgramListComponent::refreshComponentForCell (int row, int columnId, bool selected,
                                                                juce::Component* existingComponent)
{
    const auto slot = rowMap.getSlot (row);

    if (slot < 0)
    {
        delete existingComponent;
        return nullptr;
    }

    return view.refreshComponentForCell (slot, columnId, selected, existingComponent);
}

void ProgramListComponent::selectedRowsChanged (int)
{
    if (isRebuildingRows)
        return;

    chosenSelection = shownSelection = rowMap.toSlots (getSelectedRowList());
    ui::SelectedProgramStatus::getInstance()->setSelection (shownSelection);
    controller.selectionChanged();
}

juce::var ProgramListComponent::getDragSourceDescription (const juce::SparseSet<int>& selectedRows)
{
    return ui::ProgramListDragItem (programDragName, rowMap.toSlots (toRowList (selectedRows))).toVar();
}

void ProgramListComponent::selectionChanged()
{
    showSelectedSlots();
}

bool ProgramListComponent::isInterestedInDragSource (const juce::var& description, juce::Component*, int, int)
{
    if (ui::ProgramListDragItem::matches (description, programDragName))
        dropKind = programDrop;
    else if (ui::PresetDataDragItem::decode (description, presetDragName).has_value())
        dropKind = presetDrop;
    else
        return false;

    return true;
}

void ProgramListComponent::itemDropped (const juce::var& description, juce::Component*, int, int)
{
    if (const auto preset = ui::PresetDataDragItem::decode (description, presetDragName))
    {
        if (const auto slot = rowMap.getSlot (list.getTargetRow()); slot >= 0)
            controller.dropPreset (slot, preset->presetIndex, preset->programIndex);
        return;
    }

    if (! ui::ProgramListDragItem::matches (description, programDragName))
        return;

    const ui::ProgramListDragItem item (description);

    if (! item.isValid() || item.getRows().empty())
        return;

    if (isCopyModifierDown())
    {
        if (list.getTargetRow() >= 0)
            copyRows (item.getRows(), list.getTargetRow());
    }
    else if (list.getInsertIndex() >= 0)
    {
        moveRows (item.getRows(), list.getInsertIndex());
    }
}

bool ProgramListComponent::isCopyModifierDown()
{
    return juce::ModifierKeys::currentModifiers.isCommandDown();
}

void ProgramListComponent::moveRows (const std::vector<int>& slots, int insertIndex)
{
    const auto insertSlot = rowMap.getInsertSlot (insertIndex);
    const auto currentOrder = ui::DragInsertOrder::makeIdentityOrder (rowMap.getNumSlots());
    const ui::DragInsertOrder order (currentOrder, slots, insertSlot);

    if (controller.dragInsert (order.getNewOrder(), insertSlot))
        selectSlotsAfterEdit (order.getMovedPositions());
}

void ProgramListComponent::copyRows (const std::vector<int>& slots, int targetRow)
{
    const ui::DragCopyTarget target (getNumRows(), rowMap.toRows (slots), targetRow);
    const auto slotPairs = rowMap.toSlotPairs (target.getPairs());

    if (! slotPairs.empty() && controller.dragCopy (slotPairs, rowMap.getSlot (targetRow)))
        selectSlotsAfterEdit (rowMap.toSlots (target.getTargetRows()));
}

void ProgramListComponent::selectSlotsAfterEdit (const std::vector<int>& slots)
{
    // The library has changed already; its change message comes later.
    rebuildRows();
    selectRows (rowMap.toRows (slots), juce::sendNotification);
}

void ProgramListComponent::selectRows (const std::vector<int>& rows, juce::NotificationType notification)
{
    juce::SparseSet<int> selection;
    for (auto row : rows)
        selection.addRange ({row, row + 1});

    list.setSelectedRows (selection, notification);
}

std::vector<int> ProgramListComponent::getSelectedRowList() const
{
    return toRowList (list.getSelectedRows());
}

std::vector<int> ProgramListComponent::toRowList (const juce::SparseSet<int>& selection) const
{
    std::vector<int> rows;

    for (int i = 0; i < selection.size(); ++i)
        if (juce::isPositiveAndBelow (selection[i], rowMap.getNumRows()))
            rows.push_back (selection[i]);

    return rows;
}
} // namespace xTV200_ui
