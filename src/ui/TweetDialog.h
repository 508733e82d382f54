#pragma once

#include "data/ProgramData.h"

namespace xTV200_ui
{
/** Opens the tweet dialog (PostMovieTweetComponent) as a modal dialog titled
    "Tweet", for a program that is one of the programs of an installed preset.
    Message thread only.
*/
class TweetDialog final
{
public:
    TweetDialog() = delete;

    /** Finds the preset program the program is, and shows the dialog for it
        while holding the modal dialog state. Nothing happens, and 0 is
        returned, when the program is no preset's or another modal dialog is
        open; otherwise the dialog's result (1 after a post, 0 cancelled). */
    static int openTweetDialog (const xTV200_data::ProgramData& program);

    /** Shows the dialog for program programIndex of preset presetIndex. The
        caller holds the modal dialog state (the program list's tweet button
        does). */
    static void show (int presetIndex, int programIndex) { run (presetIndex, programIndex); }

    /** As show(); returns the dialog's result. */
    static int run (int presetIndex, int programIndex);
};
} // namespace xTV200_ui
