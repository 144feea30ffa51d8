#[derive(Deserialize)]
#[tarvo(deny_unknown_fields, rename_all = "kebab-case")]
struct Options {
    dry_run: bool,
    max_jobs: Option<usize>,
}
