/// Simple program to greet a person
#[derive(Parser, Debug)]
#[command(version, about, long_about = None)]
#[command(name = "greet", author = "Someone <someone@example.com>")]
pub struct Args {
    /// Name of the person to greet
    #[arg(short, long)]
    name: String,

    /// Number of times to greet
    #[arg(short = 'c', long, default_value_t = 1, value_parser = clap::value_parser!(u8).range(1..=255))]
    count: u8,

    #[arg(long, env = "GREET_COLOR", default_value = "auto", value_enum)]
    color: ColorChoice,

    #[arg(trailing_var_arg = true, allow_hyphen_values = true, num_args = 0..)]
    rest: Vec<std::ffi::OsString>,

    #[command(subcommand)]
    command: Option<Commands>,
}
