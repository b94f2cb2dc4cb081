<option value="[%VALUE]">[%TEXT]</option>
