#[derive(Subcommand, Debug, Clone)]
pub enum Commands {
    /// Adds files to myapp
    Add { name: Option<String> },
    #[command(arg_required_else_help = true, visible_alias = "rm")]
    Remove {
        #[arg(required = true)]
        paths: Vec<std::path::PathBuf>,
        #[arg(short, long, action = clap::ArgAction::Count)]
        verbose: u8,
    },
    #[command(external_subcommand)]
    External(Vec<String>),
}
