// The table of the program's commands: each with the option that asks for it, its options and
// how it runs. main() and the command line's checks read it; a new command is one row.
#pragma once

#include <QCommandLineParser>
#include <optional>
#include <span>

namespace tbx::cli {

struct Command {
  // The option that asks for the command: "worksheet" for --worksheet.
  const char* name;
  // Whether the command reads plain arguments after its options (the report's child names).
  bool takesArguments;
  // Adds the command's options to the program's one parser.
  void (*addOptions)(QCommandLineParser& parser);
  // The exit code when the parser holds this command; std::nullopt otherwise.
  std::optional<int> (*run)(const QCommandLineParser& parser);
};

// Every command, in the order --help lists their options.
std::span<const Command> Commands();

}  // namespace tbx::cli
