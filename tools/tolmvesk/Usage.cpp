#include "tolmvesk/Usage.h"

#include "tolmvesk/ExitStatus.h"

namespace tolmvesk
{
namespace
{
const char* const filesNote =
    "Files are told apart by their extension: .tvlib (library), .tvprog (program),\n"
    ".tvpreset and .itvpreset (preset), .XTV200_all (the older editor's library, read only).\n"
    "NUMBER is a program number from 1 to 300, as the synthesizer shows it.\n";

const char* const portsNote =
    "PORTS chooses where the synthesizer is: without it the MIDI ports are scanned for\n"
    "it; --in NAME --out NAME names two ports (see tolmvesk ports); --in-stream PATH\n"
    "--out-stream PATH uses byte streams such as FIFOs, raw MIDI devices or serial\n"
    "adapters, scanned like ports; --virtual-synth uses the built-in emulated\n"
    "synthesizer, which also takes the EMULATOR options. LIST is program numbers and\n"
    "ranges such as 1,5-9. The progress is shown on standard error while it is a\n"
    "terminal.\n";

const char* const emulatorNote =
    "EMULATOR: --channel N (1-16), --write-protect, --paced (DIN wire speed),\n"
    "--load FILE (its programs), and the faults --fail-silent-after N (messages),\n"
    "--fail-broken-dump NUMBER, --fail-wrong-number NUMBER (answers with another\n"
    "program's dump), --fail-other-maker, --fail-clock-in-sysex,\n"
    "--fail-split-sysex BYTES, --fail-nak-write N (the N-th program write),\n"
    "--fail-store-wrong NUMBER (stores that program with one byte changed).\n";

const char* const optionsNote =
    "Options may stand anywhere before \"--\"; every argument after \"--\" is a file or\n"
    "number, so a file whose name begins with \"-\" can be named.\n";

const char* const exitStatusNote =
    "Exit status: 0 on success, 1 for a wrong command line (one line on standard\n"
    "error), 2 when a file could not be read or written (one line \"error: CODE TEXT\n"
    "(FILE)\" on standard error), 3 when a MIDI communication failed (\"error: CODE\n"
    "TEXT\" and the detail on the next line; code 2 when it could not start), 4 when\n"
    "a Twitter request failed (\"error: CODE TEXT\" on standard error and, when the\n"
    "service or the transfer said why, \"(ERRORCODE) MESSAGE\" on the next line).\n";

struct CommandHelp
{
    const char* name;
    const char* synopsis;
    const char* description;
    bool usesFiles;
    bool usesPorts;
    bool usesEmulator;
};

const CommandHelp commands[] = {
    {"info", "tolmvesk info FILE [--json]",
     "Shows what a library, program or preset file holds: the preset information,\n"
     "the favourites and one tab-separated line per program. With --json, one JSON\n"
     "document with \"file\", \"kind\", \"preset\" (presets), \"favorites\" (libraries: six\n"
     "banks of eight stored program indexes, 0-299) and \"programs\", each with \"index\"\n"
     "(0-299), \"number\" (1-300), \"name\", \"category\", \"hash\", \"programmer\" and\n"
     "\"comment\". The document is ASCII: other characters are \\u escapes.\n",
     true, false, false},
    {"convert", "tolmvesk convert IN OUT [--preset-info KEY=VALUE]...",
     "Turns a library into a preset (programmer and comment emptied), a preset into a\n"
     "library, or an older editor's library into a library; OUT's extension chooses\n"
     "what is written. The preset information of a new preset is given with\n"
     "--preset-info, KEY being DataID, Name, Author, Version, Date, Prefix or Copyright.\n",
     true, false, false},
    {"extract", "tolmvesk extract LIBRARY NUMBER OUT.tvprog",
     "Writes program NUMBER of a library, preset or older editor's library into a\n"
     "program file.\n",
     true, false, false},
    {"insert", "tolmvesk insert LIBRARY.tvlib NUMBER PROGRAM.tvprog",
     "Puts the program of a program file into the library as program NUMBER and\n"
     "saves the library.\n",
     true, false, false},
    {"params", "tolmvesk params FILE NUMBER",
     "Lists the parameters of program NUMBER, one tab-separated line each: group,\n"
     "index, section, name, value, text and whether the parameter is active.\n",
     true, false, false},
    {"find",
     "tolmvesk find FILE... [--text WORD] [--name WORD] [--category NAME] [--programmer WORD] "
     "[--comment WORD] [--json]",
     "Lists the programs of libraries, presets and program files that match every\n"
     "option given, one tab-separated line each: file, number, name and category.\n"
     "--text finds WORD in the name, category, programmer or comment; --name,\n"
     "--programmer and --comment in that field; --category takes a whole category\n"
     "name (Lead, Bass...). Letter case does not matter. With --json, one JSON\n"
     "document with \"matches\", each with \"file\", \"index\" (0-299), \"number\",\n"
     "\"name\", \"category\", \"programmer\" and \"comment\". Finding nothing is no error.\n",
     true, false, false},
    {"diff", "tolmvesk diff FILE NUMBER FILE NUMBER [--all] [--json]",
     "Compares two programs parameter by parameter, one tab-separated line for each\n"
     "parameter that differs (every parameter with --all): group, index, section,\n"
     "name, the first program's value and text, the second's, and \"differs\" or\n"
     "\"same\". The name's twelve characters are parameters too. With --json, one\n"
     "JSON document with \"first\" and \"second\" (file, number, name) and\n"
     "\"parameters\", each with \"group\", \"index\", \"section\", \"name\", \"differs\"\n"
     "and \"first\" and \"second\" (value, text, state). Differences are no error.\n",
     true, false, false},
    {"duplicates", "tolmvesk duplicates FILE... [--installed] [--json]",
     "Lists the programs that sound the same, within a file and across the files:\n"
     "the same bytes apart from the name, so a renamed copy is still a duplicate.\n"
     "Each sound is a line \"Sound N: FINGERPRINT (K copies)\", then one tab-separated\n"
     "line per copy: file, number, name and \"first\", \"identical\" (the same name\n"
     "too) or \"renamed\"; an empty line separates the sounds. The initial program,\n"
     "which fills unused slots, is left out. --installed reads the presets installed\n"
     "in the librarian (the copies in \"Preset Data\" beside its preferences) before\n"
     "the files, so that a file's copy of one of them is the one marked identical or\n"
     "renamed; a sound only the installed presets hold twice is left out. With\n"
     "--json, one JSON document with \"duplicates\", each with \"fingerprint\" and\n"
     "\"copies\" (file, index, number, name, copy).\n",
     true, false, false},
    {"ports", "tolmvesk ports [PORTS]", "Lists the MIDI ports, marking the synthesizer's.\n", false, true,
     true},
    {"scan", "tolmvesk scan [PORTS]", "Looks for the synthesizer and names the ports it answers on.\n", false,
     true, true},
    {"export-syx", "tolmvesk export-syx FILE OUT.syx [--programs LIST [--as-current]]",
     "Writes a .syx file that any MIDI tool can send (amidi -s, for one): without\n"
     "--programs the 300 program dumps and the global data dump with the favourites,\n"
     "the messages a library write sends, on channel 1 (the global data's other\n"
     "settings are not in a library and are sent as zero); with --programs the\n"
     "listed programs as program dumps with their numbers, or with --as-current as\n"
     "current-program dumps, which the synthesizer plays without storing them.\n",
     true, false, false},
    {"import-syx", "tolmvesk import-syx IN.syx OUT.tvlib [--slots LIST]",
     "Reads the synthesizer's program, current-program and global data dumps from a\n"
     ".syx file, on any channel, into a library, which is updated when it exists:\n"
     "program dumps go to their numbers, current-program dumps to the slots --slots\n"
     "lists (1, 2, 3... without it), the global data's favourites to the favourites.\n"
     "Messages for other devices are skipped and counted. A file with nothing for the\n"
     "synthesizer, or with a broken message (its byte position is named), changes\n"
     "nothing and ends with exit status 2.\n",
     true, false, false},
    {"receive", "tolmvesk receive OUT.tvlib [--programs LIST] [PORTS]",
     "Receives the synthesizer's programs and favourites into a library file. With\n"
     "--programs only the listed programs are received, and OUT is updated when it\n"
     "exists. An OUT that exists is first kept as a backup (see tolmvesk backups);\n"
     "when it is no library, or the backup fails, nothing is replaced.\n",
     true, true, true},
    {"write", "tolmvesk write IN.tvlib [--programs LIST] [--verify] [--read-before-write] [PORTS]",
     "Writes a library's programs and favourites into the synthesizer; with\n"
     "--programs only the listed programs, without the favourites. With --verify\n"
     "every written program is then read back and compared byte for byte; a\n"
     "difference fails the write (error 10) and names the programs. With\n"
     "--read-before-write the programs about to be overwritten are read first and\n"
     "kept as a backup; when that fails nothing is written.\n",
     true, true, true},
    {"backups", "tolmvesk backups [--json]",
     "Lists the backups kept before receives and writes, newest first: the date\n"
     "(UTC), the kind (receive or write) and the library file, which any command\n"
     "reads. The last 20 are kept in the Backups folder beside the librarian's\n"
     "preferences.\n",
     false, false, false},
    {"send", "tolmvesk send FILE NUMBER [PORTS]",
     "Sends program NUMBER of a file to the synthesizer's current program, without\n"
     "storing it.\n",
     true, true, true},
    {"emulate", "tolmvesk emulate (--in-stream PATH --out-stream PATH | --in NAME --out NAME) [EMULATOR]",
     "Runs the emulated synthesizer on two byte streams or MIDI ports until it is\n"
     "stopped with Ctrl+C.\n",
     false, false, true},
    {"twitter",
     "tolmvesk twitter authorize [--pin PIN] [SERVICE]\n"
     "       tolmvesk twitter whoami [--json] [SERVICE]\n"
     "       tolmvesk twitter logout [SERVICE]\n"
     "       tolmvesk twitter search [--json] [SERVICE]\n"
     "       tolmvesk twitter tweets PREFIX NUMBER [--json] [--virtual-twitter]\n"
     "       tolmvesk twitter post TEXT [SERVICE]\n"
     "       tolmvesk twitter tweet-program PRESET NUMBER TEXT [SERVICE]\n"
     "       tolmvesk twitter retweet ID [SERVICE]\n"
     "       tolmvesk twitter delete ID [SERVICE]\n"
     "       tolmvesk twitter emulate [--port N] [--tls-cert FILE --tls-key FILE] [--consumer-key KEY "
     "--consumer-secret SECRET] [--fail-slow] [--fail-status CODE] [--fail-rate-limit] "
     "[--fail-malformed-json] [--fail-drop-connection]",
     "authorize connects the librarian's Twitter account by PIN: it prints the\n"
     "authorize URL alone on one line, reads the PIN shown on that page from standard\n"
     "input (or takes it from --pin), stores the access token, checks the account and\n"
     "prints \"Authorized as @SCREEN_NAME\". whoami checks the stored account with the\n"
     "service and prints its name, screen name and user id (--json: one JSON object\n"
     "with \"name\", \"screen_name\" and \"user_id\"). logout removes the access token\n"
     "and its files, empties the tweet log and the new-tweet counts and makes the\n"
     "librarian forget the account. The token and the settings are kept in the\n"
     "librarian's preferences folder, so both share one account.\n\n"
     "search runs one search as the librarian does (the newest page of tweets with\n"
     "#TolmVeskLibrarian and up to six older ones), logs what it finds, counts the\n"
     "new tweets per program and prints how many were new, how many the log holds and\n"
     "how many pages came (--json: {\"new\": N, \"logged\": M, \"pages\": P}).\n"
     "tweets lists the logged tweets about program NUMBER (1-300) of the preset with\n"
     "that PREFIX, newest first, with the program's new-tweet count (--json: one\n"
     "object with \"new_count\" and \"tweets\"); it reads the log only.\n\n"
     "post posts TEXT as it is, adds the posted tweet to the tweet log and prints its\n"
     "id. tweet-program composes a tweet about program NUMBER of PRESET (a .tvpreset\n"
     "or .itvpreset file, or the prefix of an installed preset) as the librarian's\n"
     "tweet dialog does, around TEXT, and posts it as post does; an empty TEXT or a\n"
     "tweet of 800 characters or more is refused (exit status 1). retweet retweets\n"
     "the tweet with that ID; delete deletes one of the account's tweets and removes\n"
     "it from the tweet log, whether the service deleted it or not.\n\n"
     "SERVICE: --api URL (API base, default https://api.x.com), --web URL (web site\n"
     "base), --dialect v2|v1.1 (default v2), --ca-file PATH (certificate authorities to\n"
     "trust, PEM), --consumer-key KEY --consumer-secret SECRET (the keys of the app\n"
     "registered with the service). Options given are stored in the preferences and\n"
     "used from then on, by the librarian too; the consumer secret is kept in a file\n"
     "only its owner can read. --virtual-twitter instead runs against the emulated\n"
     "service started inside the tool, with its account authorized, and keeps that\n"
     "account, its tweet log and counts apart from yours (the folder VirtualTwitter in\n"
     "the preferences folder); authorize and logout do not take it.\n\n"
     "emulate runs an emulated Twitter service on 127.0.0.1 until it is stopped with\n"
     "Ctrl+C: the PIN authorization (request token, authorize page, access token),\n"
     "the account check, tweet search, posting, retweeting and deleting, in the v2\n"
     "and v1.1 dialects, with over 700 tweets about the factory programs to find. It\n"
     "prints the consumer key and secret it accepts and the API and web base URLs on\n"
     "standard output. --port N chooses the port (otherwise the system picks one);\n"
     "--tls-cert and --tls-key (PEM files) serve HTTPS; --consumer-key and\n"
     "--consumer-secret give the keys (otherwise new random ones). The faults, on\n"
     "every API request: --fail-slow holds each reply back 6 s; --fail-status CODE\n"
     "answers with that HTTP status (400-599); --fail-rate-limit answers 429;\n"
     "--fail-malformed-json cuts each JSON reply in half; --fail-drop-connection\n"
     "closes the connection before the body. Exit status 3 when it cannot start (the\n"
     "port is taken, the certificate unusable).\n",
     false, false, false},
};
} // namespace

void printUsage (std::ostream& stream)
{
    const char* prefix = "Usage: ";

    for (const auto& command : commands)
    {
        stream << prefix << command.synopsis << '\n';
        prefix = "       ";
    }

    stream << prefix << "tolmvesk help COMMAND   (or tolmvesk COMMAND --help)\n"
           << prefix << "tolmvesk --help\n"
           << prefix << "tolmvesk --version\n\n"
           << filesNote << '\n'
           << optionsNote << '\n'
           << portsNote << '\n'
           << emulatorNote << '\n'
           << exitStatusNote;
}

bool printCommandHelp (const juce::String& name, std::ostream& stream)
{
    for (const auto& command : commands)
    {
        if (name != command.name)
            continue;

        stream << "Usage: " << command.synopsis << "\n\n" << command.description;

        if (command.usesFiles)
            stream << '\n' << filesNote;

        if (command.usesPorts)
            stream << '\n' << portsNote;

        if (command.usesEmulator)
            stream << '\n' << emulatorNote;

        stream << '\n' << optionsNote << '\n' << exitStatusNote;
        return true;
    }

    return false;
}

int reportWrongCommandLine (std::ostream& err, const juce::String& message)
{
    err << "tolmvesk: " << message << "; see 'tolmvesk --help'\n";
    return ExitStatus::wrongCommandLine;
}
} // namespace tolmvesk
