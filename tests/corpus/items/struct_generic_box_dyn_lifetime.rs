pub struct Ctx<'r> {
    reader: Box<dyn Read + 'r>,
    writer: &'r mut (dyn Write + Send),
}
