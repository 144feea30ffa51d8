pub struct Formatter<'a, 'w> {
    out: &'w mut (dyn fmt::Write + 'a),
    options: &'a FormatOptions,
}
